#ifndef _TornavellGui_ColorDialog_HeaderFile
#define _TornavellGui_ColorDialog_HeaderFile

#include <Base_Macro.hxx>

#include <QColor>
#include <QQuickItem>

#include <functional>

namespace velto {

//! A QML item without content that shows the widgets toolkit's modal colour
//! dialog (for the colour swatches of the properties panel and the viewer
//! configurator). open() returns after the dialog closed.
class VELTO_EXPORT TornavellGui_ColorDialog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY (QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    //! The dialog open() calls; an invalid colour stands for a cancel. Tests
    //! replace it.
    static std::function<QColor (const QColor&)>& ActiveDialog();

    explicit TornavellGui_ColorDialog (QQuickItem* theParent = nullptr);
    ~TornavellGui_ColorDialog() override;

    QColor color() const { return myColor; }
    void   setColor (const QColor& theColor);

    Q_INVOKABLE void open();

Q_SIGNALS:
    void colorChanged();
    void accepted();
    void rejected();

private:
    QColor myColor;
};

} // namespace velto

#endif
