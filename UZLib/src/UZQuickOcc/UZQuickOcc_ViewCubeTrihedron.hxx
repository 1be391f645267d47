/*
 * Keeps one line buffer, one label and one line aspect for each axis, indexed 0 for X, 1 for Y and
 * 2 for Z, and creates the buffers at the first Render.
 */
#ifndef _UZQuickOcc_ViewCubeTrihedron_HeaderFile
#define _UZQuickOcc_ViewCubeTrihedron_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_ViewCubeElement.hxx>

#include <ModelPrs_OpenGlText.hxx>

#include <OpenGl_PrimitiveArray.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! Three coloured axes with X, Y and Z labels beside the cube.
class UZQUICK_EXPORT UZQuickOcc_ViewCubeTrihedron : public UZQuickOcc_ViewCubeElement
{
public:
    UZQuickOcc_ViewCubeTrihedron (const gp_XYZ& theOrigin, double theLength);
    ~UZQuickOcc_ViewCubeTrihedron() override;

    // Has no effect until Init has created the labels.
    void SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize);
    void SetTextColor (const QColor& theColor);
    void SetTextFont (const char* theName, Font_FontAspect theAspect);
    // True only while all three line buffers exist, so it turns false again after Release.
    bool IsInit() const;
    void Init (const Handle(OpenGl_Workspace)& theWorkspace);
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) override;
    void Release (OpenGl_Context* theContext) override;

private:
    gp_XYZ                                               myOrigin;
    double                                               myLength;
    // Null before Init and after Release.
    std::array<std::shared_ptr<OpenGl_PrimitiveArray>, 3> myAxes;
    // Filled by the first Init and kept across Release, unlike the axes.
    std::array<std::shared_ptr<ModelPrs_OpenGlText>, 3>   myLabels;
    OpenGl_Aspects                                       myTextAspect;
    std::array<OpenGl_Aspects, 3>                        myAxisAspects;
};

} // namespace internal
} // namespace velto

#endif
