/*
 * Supplies a canvas client that paints one fixed chart and records its input, and the fixture that
 * puts it on a real canvas. Tests act through the driver and then read the client's public fields,
 * so a shape moved in paint() also moves the points the pixel test expects.
 */
#pragma once

#include "contract/platform_contract.hpp"
#include "platform/canvas.hpp"

#include <array>
#include <memory>
#include <vector>

namespace sortiecraft::contract {

// The colours differ from one another, so a pixel tells which shape covers it. Shapes that share a
// colour do not overlap.
constexpr platform::Colour CHART_WHITE = {255, 255, 255};
constexpr platform::Colour CHART_RED = {220, 0, 0};
constexpr platform::Colour CHART_BLUE = {0, 0, 220};
constexpr platform::Colour CHART_GREEN = {0, 160, 0};
constexpr platform::Colour CHART_BLACK = {0, 0, 0};

// Draws a fixed picture and writes down what it hears.
class ChartClient : public platform::CanvasClient {
  public:
    // The fill has to come first, since it would cover any shape drawn before it.
    void paint(platform::Painter& painter, int width, int height) override {
        ++paints;
        size = {width, height};
        painter.fill(background);
        painter.circle({20, 20}, 6, CHART_RED, true);
        painter.line({40, 10}, {80, 10}, CHART_BLUE, 3);
        constexpr std::array<platform::CanvasPoint, 4> square = {
            {{10, 40}, {40, 40}, {40, 60}, {10, 60}}};
        painter.polygon(square, CHART_GREEN);
        constexpr std::array<platform::CanvasPoint, 3> path = {{{60, 70}, {90, 70}, {90, 90}}};
        painter.polyline(path, CHART_BLUE, 1);
        painter.circle({120, 30}, 10, CHART_RED, false);
        painter.text({60, 40}, "MAP", CHART_BLACK);
    }
    void onMouse(const platform::CanvasMouse& mouse) override { mice.push_back(mouse); }
    void onKey(platform::CanvasKey key) override { keys.push_back(key); }

    // A test changes this between paints to tell a fresh picture from a stale one.
    platform::Colour background = CHART_WHITE;
    int paints = 0;
    platform::CanvasPoint size;
    std::vector<platform::CanvasMouse> mice;
    std::vector<platform::CanvasKey> keys;
};

// The canvas window built and shown, with a client on its canvas. A backend's test program
// instantiates this suite beside PlatformContract, with the same factory.
class CanvasContract : public PlatformContract {
  protected:
    void SetUp() override;
    void TearDown() override;

    platform::Window& window() { return *window_; }
    platform::Canvas& canvas();
    ChartClient& client() { return client_; }
    void mouse(platform::CanvasMouse::Kind kind, platform::CanvasPoint at, int wheelSteps = 0);

  private:
    // Declared before window_ and so destroyed after it: the canvas is given a pointer to this
    // client.
    ChartClient client_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace sortiecraft::contract
