/*
 * Wraps a ModelPrs_BackgroundStyle as a QObject, so that QML can read, set and bind its two
 * colours. A change is stored first and signalled afterwards, so a listener that reads back sees
 * the new colour. The colour's own signal comes before propertyChanged, the one the viewport
 * connects to in order to apply the style again.
 */
#include <ModelPrsQtQuick_BackgroundStyle.hxx>

#include <ModelPrsQtQuick_ViewPortHelper.hxx>

namespace velto {

using internal::ModelPrsQtQuick_ViewPortHelper;

ModelPrsQtQuick_BackgroundStyle::ModelPrsQtQuick_BackgroundStyle (QObject* theParent)
    : QObject (theParent), myStyle (ModelData_Color (0.f, 0.f, 0.f, 1.f))
{
}

ModelPrsQtQuick_BackgroundStyle::~ModelPrsQtQuick_BackgroundStyle() = default;

QColor ModelPrsQtQuick_BackgroundStyle::topColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.TopColor()); }
QColor ModelPrsQtQuick_BackgroundStyle::bottomColor() const { return ModelPrsQtQuick_ViewPortHelper::Convert (myStyle.BottomColor()); }

void ModelPrsQtQuick_BackgroundStyle::setTopColor (const QColor& theColor)
{
    const ModelData_Color aColor = ModelPrsQtQuick_ViewPortHelper::Convert (theColor);
    // Compared after conversion, in the type that is stored. Setting an equal colour stays silent,
    // which also ends loops between QML bindings.
    if (!ModelPrsQtQuick_ViewPortHelper::IsDifferent (aColor, myStyle.TopColor())) {
        return;
    }
    myStyle.SetTopColor (aColor);
    Q_EMIT topColorChanged();
    Q_EMIT propertyChanged();
}

void ModelPrsQtQuick_BackgroundStyle::setBottomColor (const QColor& theColor)
{
    const ModelData_Color aColor = ModelPrsQtQuick_ViewPortHelper::Convert (theColor);
    if (!ModelPrsQtQuick_ViewPortHelper::IsDifferent (aColor, myStyle.BottomColor())) {
        return;
    }
    myStyle.SetBottomColor (aColor);
    Q_EMIT bottomColorChanged();
    Q_EMIT propertyChanged();
}

void ModelPrsQtQuick_BackgroundStyle::SetStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    // Both already share one implementation, so there is nothing to take over.
    if (theStyle.Base_PublicObject::Impl() == myStyle.Base_PublicObject::Impl()) {
        return;
    }
    // Copied before the assignment, which replaces the colours they are compared with.
    const ModelData_Color aTop = myStyle.TopColor(), aBottom = myStyle.BottomColor();
    myStyle = theStyle;
    const bool isTop = ModelPrsQtQuick_ViewPortHelper::IsDifferent (aTop, myStyle.TopColor());
    const bool isBottom = ModelPrsQtQuick_ViewPortHelper::IsDifferent (aBottom, myStyle.BottomColor());
    if (isTop) {
        Q_EMIT topColorChanged();
    }
    if (isBottom) {
        Q_EMIT bottomColorChanged();
    }
    // Sent once even if both colours changed, so the viewport applies the style a single time.
    if (isTop || isBottom) {
        Q_EMIT propertyChanged();
    }
}

} // namespace velto
