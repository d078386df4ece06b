#include "controls/ColorComboBox.h"

#include "platform/Swatch.h"

#include <iterator>

namespace {

struct TNamedColor {
    TColor Value;
    const char* Name;
};

constexpr TNamedColor NamedColors[] = {
    {clBlack, QT_TRANSLATE_NOOP("TColorComboBox", "Black")},
    {clMaroon, QT_TRANSLATE_NOOP("TColorComboBox", "Maroon")},
    {clGreen, QT_TRANSLATE_NOOP("TColorComboBox", "Green")},
    {clOlive, QT_TRANSLATE_NOOP("TColorComboBox", "Olive")},
    {clNavy, QT_TRANSLATE_NOOP("TColorComboBox", "Navy")},
    {clPurple, QT_TRANSLATE_NOOP("TColorComboBox", "Purple")},
    {clTeal, QT_TRANSLATE_NOOP("TColorComboBox", "Teal")},
    {clGray, QT_TRANSLATE_NOOP("TColorComboBox", "Gray")},
    {clSilver, QT_TRANSLATE_NOOP("TColorComboBox", "Silver")},
    {clRed, QT_TRANSLATE_NOOP("TColorComboBox", "Red")},
    {clLime, QT_TRANSLATE_NOOP("TColorComboBox", "Lime")},
    {clYellow, QT_TRANSLATE_NOOP("TColorComboBox", "Yellow")},
    {clBlue, QT_TRANSLATE_NOOP("TColorComboBox", "Blue")},
    {clFuchsia, QT_TRANSLATE_NOOP("TColorComboBox", "Fuchsia")},
    {clAqua, QT_TRANSLATE_NOOP("TColorComboBox", "Aqua")},
    {clWhite, QT_TRANSLATE_NOOP("TColorComboBox", "White")},
};

// Display names of the system colours, by index; a font's default colour is one of them. The
// names here and above are translated where the list shows them.
constexpr const char* SystemColorNames[] = {
    QT_TRANSLATE_NOOP("TColorComboBox", "Scroll Bar"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Background"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Active Caption"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Inactive Caption"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Menu"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Window"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Window Frame"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Menu Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Window Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Caption Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Active Border"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Inactive Border"),
    QT_TRANSLATE_NOOP("TColorComboBox", "App Workspace"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Highlight"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Highlight Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Button Face"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Button Shadow"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Gray Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Button Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Inactive Caption Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Button Highlight"),
    QT_TRANSLATE_NOOP("TColorComboBox", "3D Dark Shadow"),
    QT_TRANSLATE_NOOP("TColorComboBox", "3D Light"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Info Text"),
    QT_TRANSLATE_NOOP("TColorComboBox", "Info Background"),
};

// A colour that is none of the named ones: a system colour under its own name, any other "Custom".
QString UnnamedColorName(TColor value)
{
    const int index = SystemColorIndex(value);
    return index >= 0 && index < int(std::size(SystemColorNames)) ? TColorComboBox::tr(SystemColorNames[index])
                                                                  : TColorComboBox::tr("Custom");
}

} // namespace

TColorComboBox::TColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    for (const TNamedColor& named : NamedColors)
        AddColorItem(named.Value, tr(named.Name));
    connect(this, &QComboBox::activated, this, [this] {
        RemoveUnusedCustomItem();
        emit ColorChanged(Color());
    });
}

int TColorComboBox::NamedColorCount() const
{
    return int(std::size(NamedColors));
}

void TColorComboBox::AddColorItem(TColor value, const QString& name)
{
    addItem(SwatchIcon(ColorToQColor(value), Qt::black, {16, 12}), name, QVariant::fromValue(value));
}

TColor TColorComboBox::Color() const
{
    return currentIndex() < 0 ? clBlack : TColor(currentData().toInt());
}

void TColorComboBox::SetColor(TColor value)
{
    int index = findData(QVariant::fromValue(value));
    if (index < 0) {
        AddColorItem(value, UnnamedColorName(value));
        index = count() - 1;
    }
    setCurrentIndex(index);
    RemoveUnusedCustomItem();
}

void TColorComboBox::RemoveUnusedCustomItem()
{
    for (int i = count() - 1; i >= NamedColorCount(); --i) {
        if (i != currentIndex())
            removeItem(i);
    }
}
