/*
 * Wraps a ModelPrs_ViewCubeStyle as a QObject, so that QML can bind to the view cube's colours.
 * Single setters come from one macro, while SetStyle swaps the whole style and works out which
 * colours differ. Either way the new value is stored before its signal goes out, and
 * propertyChanged follows last for listeners that care about the style as a whole.
 */
#include <ModelPrsQtQuick_ViewCubeStyle.hxx>

#include <ModelPrsQtQuick_ViewPortHelper.hxx>

namespace velto {

using internal::ModelPrsQtQuick_ViewPortHelper;

// No colour is set here: they start as the default-constructed ModelPrs_ViewCubeStyle has them.
ModelPrsQtQuick_ViewCubeStyle::ModelPrsQtQuick_ViewCubeStyle (QObject* theParent) : QObject (theParent) {}

ModelPrsQtQuick_ViewCubeStyle::~ModelPrsQtQuick_ViewCubeStyle() = default;

// Getters convert on each call; no QColor is cached that could fall out of step with myStyle.
QColor ModelPrsQtQuick_ViewCubeStyle::normalColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.NormalColor()); }
QColor ModelPrsQtQuick_ViewCubeStyle::hoveredColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.HoveredColor()); }
QColor ModelPrsQtQuick_ViewCubeStyle::pressedColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.PressedColor()); }
QColor ModelPrsQtQuick_ViewCubeStyle::textColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.TextColor()); }
QColor ModelPrsQtQuick_ViewCubeStyle::trihedronTextColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.TrihedronTextColor()); }

// Writes one colour setter from its name, the style's getter and setter, and the signal to send.
// An equal colour returns early without a signal, which keeps two-way QML bindings from going
// round in circles.
#define MODELPRSQTQUICK_CUBE_SETTER(theName, theGetter, theSetter, theSignal)                         \
    void ModelPrsQtQuick_ViewCubeStyle::theName (const QColor& theColor)                              \
    {                                                                                                 \
        const ModelData_Color aColor = ModelPrsQtQuick_ViewPortHelper::Convert (theColor);            \
        if (!ModelPrsQtQuick_ViewPortHelper::IsDifferent (aColor, myStyle.theGetter())) {             \
            return;                                                                                   \
        }                                                                                             \
        myStyle.theSetter (aColor);                                                                   \
        Q_EMIT theSignal();                                                                           \
        Q_EMIT propertyChanged();                                                                     \
    }

// Expands to setNormalColor(), which compares with NormalColor(), stores through SetNormalColor()
// and emits normalColorChanged() and then propertyChanged().
MODELPRSQTQUICK_CUBE_SETTER (setNormalColor, NormalColor, SetNormalColor, normalColorChanged)
MODELPRSQTQUICK_CUBE_SETTER (setHoveredColor, HoveredColor, SetHoveredColor, hoveredColorChanged)
MODELPRSQTQUICK_CUBE_SETTER (setPressedColor, PressedColor, SetPressedColor, pressedColorChanged)
MODELPRSQTQUICK_CUBE_SETTER (setTextColor, TextColor, SetTextColor, textColorChanged)
MODELPRSQTQUICK_CUBE_SETTER (setTrihedronTextColor, TrihedronTextColor, SetTrihedronTextColor, trihedronTextColorChanged)

#undef MODELPRSQTQUICK_CUBE_SETTER

void ModelPrsQtQuick_ViewCubeStyle::SetStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    // A style that shares the implementation already held can't differ in any colour, so nothing
    // is signalled.
    if (theStyle.Base_PublicObject::Impl() == myStyle.Base_PublicObject::Impl()) {
        return;
    }
    const ModelPrs_ViewCubeStyle anOld (myStyle);
    // Read out before the assignment below. The order normal, pressed, hovered, text, trihedron
    // text must be the same in this array, in anAfter and in THE_SIGNALS, because one index serves
    // all three.
    const ModelData_Color aBefore[5] = {anOld.NormalColor(), anOld.PressedColor(), anOld.HoveredColor(), anOld.TextColor(), anOld.TrihedronTextColor()};
    myStyle = theStyle;
    const ModelData_Color anAfter[5] = {myStyle.NormalColor(), myStyle.PressedColor(), myStyle.HoveredColor(), myStyle.TextColor(),
                                        myStyle.TrihedronTextColor()};
    void (ModelPrsQtQuick_ViewCubeStyle::*const THE_SIGNALS[5])() = {
        &ModelPrsQtQuick_ViewCubeStyle::normalColorChanged, &ModelPrsQtQuick_ViewCubeStyle::pressedColorChanged,
        &ModelPrsQtQuick_ViewCubeStyle::hoveredColorChanged, &ModelPrsQtQuick_ViewCubeStyle::textColorChanged,
        &ModelPrsQtQuick_ViewCubeStyle::trihedronTextColorChanged};
    bool isAny = false;
    for (int i = 0; i < 5; ++i) {
        // If only the text colour differs, just i = 3 passes: textColorChanged() is emitted, and
        // propertyChanged() once after the loop.
        if (ModelPrsQtQuick_ViewPortHelper::IsDifferent (aBefore[i], anAfter[i])) {
            isAny = true;
            Q_EMIT (this->*THE_SIGNALS[i])();
        }
    }
    if (isAny) {
        Q_EMIT propertyChanged();
    }
}

} // namespace velto
