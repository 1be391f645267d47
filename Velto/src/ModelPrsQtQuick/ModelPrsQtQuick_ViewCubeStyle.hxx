/*
 * Declares the QML-facing holder of the view cube's colours. Each colour is a property with its
 * own change signal, so a binding is re-evaluated only for the colour it uses, while
 * propertyChanged serves the viewport, which applies the style as a whole. C++ code can pass a
 * complete ModelPrs_ViewCubeStyle in or out instead of single colours.
 */
#ifndef _ModelPrsQtQuick_ViewCubeStyle_HeaderFile
#define _ModelPrsQtQuick_ViewCubeStyle_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_ViewCubeStyle.hxx>

#include <QColor>
#include <QObject>

namespace velto {

//! The kit viewport's view-cube colours for QML.
class VELTO_EXPORT ModelPrsQtQuick_ViewCubeStyle : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QColor normalColor READ normalColor WRITE setNormalColor NOTIFY normalColorChanged)
    Q_PROPERTY (QColor hoveredColor READ hoveredColor WRITE setHoveredColor NOTIFY hoveredColorChanged)
    Q_PROPERTY (QColor pressedColor READ pressedColor WRITE setPressedColor NOTIFY pressedColorChanged)
    Q_PROPERTY (QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY (QColor trihedronTextColor READ trihedronTextColor WRITE setTrihedronTextColor NOTIFY trihedronTextColorChanged)

public:
    explicit ModelPrsQtQuick_ViewCubeStyle (QObject* theParent = nullptr);
    ~ModelPrsQtQuick_ViewCubeStyle() override;

    QColor normalColor() const;
    QColor hoveredColor() const;
    QColor pressedColor() const;
    QColor textColor() const;
    QColor trihedronTextColor() const;
    void   setNormalColor (const QColor& theColor);
    void   setHoveredColor (const QColor& theColor);
    void   setPressedColor (const QColor& theColor);
    void   setTextColor (const QColor& theColor);
    void   setTrihedronTextColor (const QColor& theColor);

    // Refers to the member itself, so it shows later changes too.
    const ModelPrs_ViewCubeStyle& Style() const { return myStyle; }
    // Emits a signal for each colour that differs, then propertyChanged once if there was at least
    // one.
    void                          SetStyle (const ModelPrs_ViewCubeStyle& theStyle);

Q_SIGNALS:
    void normalColorChanged();
    void hoveredColorChanged();
    void pressedColorChanged();
    void textColorChanged();
    void trihedronTextColorChanged();
    // Follows the signal of the single colour, when the new value is already stored.
    void propertyChanged();

private:
    ModelPrs_ViewCubeStyle myStyle;
};

} // namespace velto

#endif
