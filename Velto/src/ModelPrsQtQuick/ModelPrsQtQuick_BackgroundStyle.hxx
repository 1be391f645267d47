#ifndef _ModelPrsQtQuick_BackgroundStyle_HeaderFile
#define _ModelPrsQtQuick_BackgroundStyle_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_BackgroundStyle.hxx>

#include <QColor>
#include <QObject>

namespace velto {

//! The kit viewport's background for QML: a top and a bottom colour.
class VELTO_EXPORT ModelPrsQtQuick_BackgroundStyle : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QColor topColor READ topColor WRITE setTopColor NOTIFY topColorChanged)
    Q_PROPERTY (QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY bottomColorChanged)

public:
    explicit ModelPrsQtQuick_BackgroundStyle (QObject* theParent = nullptr);
    ~ModelPrsQtQuick_BackgroundStyle() override;

    QColor topColor() const;
    QColor bottomColor() const;
    void   setTopColor (const QColor& theColor);
    void   setBottomColor (const QColor& theColor);

    const ModelPrs_BackgroundStyle& Style() const { return myStyle; }
    //! Takes the style (sharing it); signals every colour that changed.
    void SetStyle (const ModelPrs_BackgroundStyle& theStyle);

Q_SIGNALS:
    void topColorChanged();
    void bottomColorChanged();
    void propertyChanged();

private:
    ModelPrs_BackgroundStyle myStyle;
};

} // namespace velto

#endif
