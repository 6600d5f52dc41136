#pragma once

#include "contract/backend_driver.hpp"
#include "contract/recording_listener.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace sortiecraft::contract {

// Makes a fresh backend for each test.
using DriverFactory = std::unique_ptr<BackendDriver> (*)();

// The suite every backend runs. A backend's test program instantiates it with its factory:
//   INSTANTIATE_TEST_SUITE_P(Qt, PlatformContract, ::testing::Values(&MakeQtDriver));
// Each test starts with the contract form built (hidden) and a recorder listening to it.
class PlatformContract : public ::testing::TestWithParam<DriverFactory> {
  protected:
    void SetUp() override;

    BackendDriver& driver() { return *driver_; }
    platform::Window& form() { return *form_; }
    const std::vector<Notification>& heard() const { return recorder_->heard(); }
    void forget() { recorder_->forget(); }

  private:
    // Declared in this order so that the form goes before its listener, and both before the
    // backend that made them.
    std::unique_ptr<BackendDriver> driver_;
    std::unique_ptr<RecordingListener> recorder_;
    std::unique_ptr<platform::Window> form_;
};

} // namespace sortiecraft::contract
