#pragma once
// The node and page makers the card page tables (rusiancardpages*.cpp) have in common, kept in
// one place so the tables can share a translation unit.
#include "components/card/rusiancardpages.h"

#include <utility>
#include <vector>

namespace Mivo {
namespace Components {
namespace CardPages {

inline Node Make(Kind kind, const char* text, Field field = Field())
{
    Node node;
    node.kind = kind;
    node.text = text;
    node.field = field;
    return node;
}

inline Node Check(const char* text, Field field = Field())
{
    return Make(Kind::Check, text, field);
}

inline Node Choice(std::vector<const char*> options, Field field)
{
    Node node = Make(Kind::Choice, nullptr, field);
    node.options = std::move(options);
    return node;
}

inline Node Line(Field field)
{
    return Make(Kind::Line, nullptr, field);
}

inline Node Text(Field field)
{
    Node node = Make(Kind::Text, nullptr, field);
    node.stretch = 5000;
    return node;
}

inline Node Box(const char* title, Field tick, std::vector<Node> children)
{
    Node node = Make(Kind::Box, title, tick);
    node.children = std::move(children);
    return node;
}

inline Node Stretch(Node node, int stretch)
{
    node.stretch = stretch;
    return node;
}

// An empty cell, or a fixed text.
inline Node Label(const char* text = nullptr)
{
    return Make(Kind::Label, text);
}

inline Node Row(std::vector<Node> children)
{
    Node node = Make(Kind::Row, nullptr);
    node.children = std::move(children);
    return node;
}

inline Node Column(std::vector<Node> children)
{
    Node node = Make(Kind::Column, nullptr);
    node.children = std::move(children);
    return node;
}

inline Node Grid(std::vector<Node> children)
{
    Node node = Make(Kind::Grid, nullptr);
    node.children = std::move(children);
    return node;
}

// An empty widget that takes the spare room of its row.
inline Node Filler()
{
    return Stretch(Label(), 5000);
}

inline Node Sub(const char* key)
{
    return Make(Kind::Sub, key);
}

inline Node Hook(QWidget* (*make)(RusianCardWizard&, QWidget*))
{
    Node node = Make(Kind::Hook, nullptr);
    node.make = make;
    return node;
}

inline Page P(const char* key, const char* title, std::vector<Node> nodes, Field boxFlag = Field())
{
    Page page;
    page.key = key;
    page.title = title;
    page.nodes = std::move(nodes);
    page.boxFlag = boxFlag;
    return page;
}

} // namespace CardPages
} // namespace Components
} // namespace Mivo
