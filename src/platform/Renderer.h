/*
 * The interface for drawing one frame from a tree's root node.
 */
#pragma once

class Node;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawFrame(const Node& root) = 0;
};
