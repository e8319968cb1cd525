#include "foundation/widgets/Form.h"

#include <QPushButton>

namespace {

template <class Box>
Box* makeBox(QWidget* owner, std::initializer_list<BoxItem> items, QMargins margins, int spacing)
{
    auto* box = owner ? new Box(owner) : new Box;
    box->setContentsMargins(margins);
    box->setSpacing(spacing);
    for (const BoxItem& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.stretch, item.alignment);
        else if (item.layout)
            box->addLayout(item.layout, item.stretch);
        else if (item.stretch > 0)
            box->addStretch(item.stretch);
        else
            box->addSpacing(item.gap);
    }
    return box;
}

} // namespace

void clearAutoDefaults(QWidget* buttonsParent)
{
    for (QPushButton* button : buttonsParent->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

BoxItem stretch(int factor)
{
    BoxItem item;
    item.stretch = factor;
    return item;
}

BoxItem gap(int pixels)
{
    BoxItem item;
    item.gap = pixels;
    return item;
}

QHBoxLayout* hbox(QWidget* owner, std::initializer_list<BoxItem> items, QMargins margins, int spacing)
{
    return makeBox<QHBoxLayout>(owner, items, margins, spacing);
}

QVBoxLayout* vbox(QWidget* owner, std::initializer_list<BoxItem> items, QMargins margins, int spacing)
{
    return makeBox<QVBoxLayout>(owner, items, margins, spacing);
}
