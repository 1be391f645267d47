/*
 * Keeps a background as two colours in an implementation object that the public style reaches
 * through StyleImpl. The one-colour constructor and SetColor store the same value twice, so a
 * plain background is a gradient whose two ends agree. IsGradient and IsTransparent both rest on
 * the tolerant comparison in IsSame. The setters write straight into the implementation object and
 * keep no other state.
 */
#include <ModelPrs_BackgroundStyle.hxx>

#include <ModelPrs_BackgroundStyleImpl.hxx>

#include <cmath>

namespace velto {

namespace internal {

ModelPrs_BackgroundStyleImpl::ModelPrs_BackgroundStyleImpl (TransparentTag)
    : myTop (0.f, 0.f, 0.f, 0.f), myBottom (0.f, 0.f, 0.f, 0.f)
{
}

ModelPrs_BackgroundStyleImpl::ModelPrs_BackgroundStyleImpl (const ModelData_Color& theTop, const ModelData_Color& theBottom)
    : myTop (theTop), myBottom (theBottom)
{
}

bool ModelPrs_BackgroundStyleImpl::IsSame (const ModelData_Color& theFirst, const ModelData_Color& theSecond)
{
    for (int i = 0; i < 4; ++i) {
        // The tolerance is absolute: 0.5 against 0.50005 counts as equal, 0.5 against 0.5002 does
        // not. One differing component is enough, the fourth included.
        if (std::abs (theFirst.Value (i) - theSecond.Value (i)) > 1e-4f) {
            return false;
        }
    }
    return true;
}

bool ModelPrs_BackgroundStyleImpl::IsTransparent() const
{
    // Opaque black is not transparent: (0, 0, 0, 1) fails on its fourth component.
    return IsSame (myTop, myBottom) && IsSame (myTop, ModelData_Color (0.f, 0.f, 0.f, 0.f));
}

} // namespace internal

ModelPrs_BackgroundStyle::ModelPrs_BackgroundStyle (const ModelData_Color& theColor)
    : Base_PublicObject (new internal::ModelPrs_BackgroundStyleImpl (theColor, theColor))
{
}

ModelPrs_BackgroundStyle::ModelPrs_BackgroundStyle (const ModelData_Color& theTop, const ModelData_Color& theBottom)
    : Base_PublicObject (new internal::ModelPrs_BackgroundStyleImpl (theTop, theBottom))
{
}

ModelPrs_BackgroundStyle::ModelPrs_BackgroundStyle (internal::ModelPrs_BackgroundStyleImpl* theImpl)
    : Base_PublicObject (theImpl)
{
}

internal::ModelPrs_BackgroundStyleImpl* ModelPrs_BackgroundStyle::StyleImpl() const
{
    return static_cast<internal::ModelPrs_BackgroundStyleImpl*> (Impl());
}

bool ModelPrs_BackgroundStyle::IsGradient() const
{
    return !internal::ModelPrs_BackgroundStyleImpl::IsSame (StyleImpl()->myTop, StyleImpl()->myBottom);
}

void ModelPrs_BackgroundStyle::SetColor (const ModelData_Color& theColor)
{
    StyleImpl()->myTop    = theColor;
    StyleImpl()->myBottom = theColor;
}

const ModelData_Color& ModelPrs_BackgroundStyle::TopColor() const
{
    return StyleImpl()->myTop;
}

void ModelPrs_BackgroundStyle::SetTopColor (const ModelData_Color& theColor)
{
    // The bottom stays as it was, so a one-colour style turns into a gradient unless the new top
    // is within the tolerance.
    StyleImpl()->myTop = theColor;
}

const ModelData_Color& ModelPrs_BackgroundStyle::BottomColor() const
{
    return StyleImpl()->myBottom;
}

void ModelPrs_BackgroundStyle::SetBottomColor (const ModelData_Color& theColor)
{
    StyleImpl()->myBottom = theColor;
}

} // namespace velto
