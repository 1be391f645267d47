#include <TornavellGui_ColorDialog.hxx>

#include <QColorDialog>

namespace velto {

std::function<QColor (const QColor&)>& TornavellGui_ColorDialog::ActiveDialog()
{
    static std::function<QColor (const QColor&)> THE_DIALOG = [] (const QColor& theInitial) {
        return QColorDialog::getColor (theInitial, nullptr, QString(), QColorDialog::ShowAlphaChannel);
    };
    return THE_DIALOG;
}

TornavellGui_ColorDialog::TornavellGui_ColorDialog (QQuickItem* theParent)
    : QQuickItem (theParent),
      myColor (Qt::white)
{}

TornavellGui_ColorDialog::~TornavellGui_ColorDialog() = default;

void TornavellGui_ColorDialog::setColor (const QColor& theColor)
{
    if (theColor != myColor) {
        myColor = theColor;
        Q_EMIT colorChanged();
    }
}

void TornavellGui_ColorDialog::open()
{
    const QColor aColor = ActiveDialog() (myColor);
    if (!aColor.isValid()) {
        Q_EMIT rejected();
        return;
    }
    setColor (aColor);
    Q_EMIT accepted();
}

} // namespace velto
