/*
 * Keeps five colours in a shared implementation object and gives the public style class access to
 * them. The constructor of the public class creates the implementation with default colours, and
 * each getter or setter reaches it through StyleImpl(). A colour set through one copy is therefore
 * seen through the others.
 */
#include <ModelPrs_ViewCubeStyle.hxx>

#include <Base_HandledObject.hxx>

namespace velto {

namespace internal {

class ModelPrs_ViewCubeStyleImpl : public Base_HandledObject
{
public:
    // Defaults are light grey, two blues that darken from hovered to pressed, and black for both
    // texts.
    ModelPrs_ViewCubeStyleImpl()
    {
        SetRgb (myNormal, 240, 240, 240);
        SetRgb (myHovered, 168, 200, 226);
        SetRgb (myPressed, 108, 162, 206);
        SetRgb (myText, 0, 0, 0);
        SetRgb (myTrihedronText, 0, 0, 0);
    }

    // Turns 0 to 255 channels into floats from 0 to 1: 168 becomes about 0.659. Values outside
    // that range are not clamped.
    static void SetRgb (ModelData_Color& theColor, int theR, int theG, int theB)
    {
        theColor.SetValue (0, static_cast<float> (theR) / 255.f);
        theColor.SetValue (1, static_cast<float> (theG) / 255.f);
        theColor.SetValue (2, static_cast<float> (theB) / 255.f);
        theColor.SetValue (3, 0.f);
    }

    ModelData_Color myNormal, myHovered, myPressed, myText, myTrihedronText;
};

} // namespace internal

ModelPrs_ViewCubeStyle::ModelPrs_ViewCubeStyle() : Base_PublicObject (new internal::ModelPrs_ViewCubeStyleImpl())
{
}

// The static cast holds because the constructor passes this very class to the base.
internal::ModelPrs_ViewCubeStyleImpl* ModelPrs_ViewCubeStyle::StyleImpl() const
{
    return static_cast<internal::ModelPrs_ViewCubeStyleImpl*> (Impl());
}

// The getters return references into the shared object, so a later set shows through a reference
// already held.
const ModelData_Color& ModelPrs_ViewCubeStyle::NormalColor() const { return StyleImpl()->myNormal; }
void ModelPrs_ViewCubeStyle::SetNormalColor (const ModelData_Color& theColor) { StyleImpl()->myNormal = theColor; }
const ModelData_Color& ModelPrs_ViewCubeStyle::HoveredColor() const { return StyleImpl()->myHovered; }
void ModelPrs_ViewCubeStyle::SetHoveredColor (const ModelData_Color& theColor) { StyleImpl()->myHovered = theColor; }
const ModelData_Color& ModelPrs_ViewCubeStyle::PressedColor() const { return StyleImpl()->myPressed; }
void ModelPrs_ViewCubeStyle::SetPressedColor (const ModelData_Color& theColor) { StyleImpl()->myPressed = theColor; }
const ModelData_Color& ModelPrs_ViewCubeStyle::TextColor() const { return StyleImpl()->myText; }
void ModelPrs_ViewCubeStyle::SetTextColor (const ModelData_Color& theColor) { StyleImpl()->myText = theColor; }
const ModelData_Color& ModelPrs_ViewCubeStyle::TrihedronTextColor() const { return StyleImpl()->myTrihedronText; }
void ModelPrs_ViewCubeStyle::SetTrihedronTextColor (const ModelData_Color& theColor) { StyleImpl()->myTrihedronText = theColor; }

} // namespace velto
