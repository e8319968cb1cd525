#include "foundation/widgets/Style.h"

#include <QColor>
#include <QPixmap>

QString style::font(int pixels, const QString& family)
{
    return QString("font-size:%1px;font-family:\"%2\";").arg(QString::number(pixels), family);
}

QString style::text(int pixels, const QString& color, const QString& family)
{
    return font(pixels, family) + "color:" + color + ';';
}

QString style::fill(const QString& color, int radius)
{
    return QString("background-color:%1;border:none;border-radius:%2px;").arg(color, QString::number(radius));
}

QString style::picture(const QString& path)
{
    return "border-image:url(\"" + path + "\");";
}

QString style::titleBar(const QString& color, int radius)
{
    return QString("background:%1;border-top-left-radius:%2px;border-top-right-radius:%2px;")
        .arg(color, QString::number(radius));
}

QString style::rule(const QString& selector, const QString& declarations)
{
    return selector + '{' + declarations + '}';
}

QString style::pictureButton(const QString& normal, const QString& hover, const QString& checked,
                             const QString& disabled)
{
    QString sheet =
        rule("QAbstractButton", "background:transparent;border:none;outline:none;" + picture(normal));
    for (const auto& [state, path] :
         {std::pair{":hover", hover}, {":checked", checked}, {":disabled", disabled}}) {
        if (!path.isEmpty())
            sheet += rule(QString("QAbstractButton") + state, picture(path));
    }
    return sheet;
}

QString style::helpButton()
{
    return pictureButton(":/res/personal_profile/help_copy_disable.png", {},
                         ":/res/personal_profile/help_copy_enable.png");
}

QString style::filledButton(const QString& color, int fontPixels, int radius)
{
    const auto background = [](const QColor& shade) { return "background-color:" + shade.name() + ';'; };
    return rule("QAbstractButton", fill(color, radius) + text(fontPixels, "white") + "outline:none;") +
           rule("QAbstractButton:hover", background(QColor(color).lighter(110))) +
           rule("QAbstractButton:pressed", background(QColor(color).darker(110))) +
           rule("QAbstractButton:disabled", background("#c3c9d1"));
}

QString style::primaryButton(int fontPixels, int radius)
{
    return filledButton("#2d9dff", fontPixels, radius);
}

QString style::dropDown(int rowHeight)
{
    return rule("QComboBox::drop-down", "border:none;width:24px;") +
           rule("QComboBox::down-arrow", "width:12px;height:12px;image:url(:/res/login/账户下拉.png);") +
           rule("QComboBox QListView", "outline:none;") +
           rule("QComboBox QListView::item",
                QString("height:%1px;border:none;padding-left:6px;").arg(rowHeight)) +
           rule("QComboBox QListView::item:hover, QComboBox QListView::item:selected",
                "background:#f2f2f2;color:#333333;");
}

QString style::textButton(int fontPixels, const QString& color, const QString& hoverColor)
{
    const QString normal =
        rule("QAbstractButton", fill("transparent") + text(fontPixels, color) + "outline:none;");
    return hoverColor.isEmpty() ? normal
                                : normal + rule("QAbstractButton:hover", "color:" + hoverColor + ';');
}

QString style::slimScrollBars(const QString& handleColor)
{
    return rule("QScrollBar", "background:transparent;border:none;margin:0;") +
           rule("QScrollBar:vertical", "width:6px;") + rule("QScrollBar:horizontal", "height:6px;") +
           rule("QScrollBar::handle", fill(handleColor, 3)) +
           rule("QScrollBar::handle:vertical", "min-height:24px;") +
           rule("QScrollBar::handle:horizontal", "min-width:24px;") +
           rule("QScrollBar::add-line,QScrollBar::sub-line", "width:0;height:0;") +
           rule("QScrollBar::add-page,QScrollBar::sub-page", "background:transparent;");
}

QPixmap artwork(const QString& path)
{
    QPixmap picture(path);
    picture.setDevicePixelRatio(2);
    return picture;
}
