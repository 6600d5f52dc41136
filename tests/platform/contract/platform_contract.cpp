/*
 * Sets up each test in order of need: the driver, the form from its desktop, then a recorder on
 * that form.
 */
#include "contract/platform_contract.hpp"

#include "contract/contract_templates.hpp"

namespace sortiecraft::contract {

void PlatformContract::SetUp() {
    driver_ = GetParam()();
    form_ = driver_->desktop().createWindow(FormTemplate(), nullptr, resources::NO_ID);
    recorder_ = std::make_unique<RecordingListener>(*form_, FormTemplate());
    form_->setListener(recorder_.get());
}

} // namespace sortiecraft::contract
