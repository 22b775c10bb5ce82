#pragma once

#include "platform/Geometry.h"

#include <string>

// Whole design area scaled uniformly onto the screen, strips left empty.
enum class FitRule { ShowAll };

// Colour, depth and stencil bits the game asks of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The render view: where the design area meets the physical screen.
class View {
public:
    explicit View(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    void setDesignResolution(Size size, FitRule rule) { m_designSize = size, m_fitRule = rule; }
    Size designResolution() const { return m_designSize; }
    FitRule fitRule() const { return m_fitRule; }

private:
    std::string m_name;
    Size m_designSize = kDesignSize;
    FitRule m_fitRule = FitRule::ShowAll;
};
