#ifndef _ModelPrs_OCCViewCubeTrihedron_HeaderFile
#define _ModelPrs_OCCViewCubeTrihedron_HeaderFile

#include <ModelPrs_OCCViewCubeElement.hxx>
#include <ModelPrs_OpenGlText.hxx>

#include <OpenGl_PrimitiveArray.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! Three coloured axes along the cube's edges, labelled X, Y and Z.
class VELTO_EXPORT ModelPrs_OCCViewCubeTrihedron : public ModelPrs_OCCViewCubeElement
{
public:
    ModelPrs_OCCViewCubeTrihedron (const gp_XYZ& theOrigin, double theLength);
    ~ModelPrs_OCCViewCubeTrihedron() override;

    void Initialize (const Handle(OpenGl_Workspace)& theWorkspace);
    bool IsInitialized() const { return myAxes[0] && myAxes[1] && myAxes[2]; }

    void Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeHelper::RenderingData& theData) override;
    void Release (OpenGl_Context* theContext) override;

    void SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize);

    //! Where the label of an axis (0 X, 1 Y, 2 Z) stands.
    gp_XYZ LabelPosition (int theAxis) const;

private:
    gp_XYZ                                                 myOrigin;
    double                                                 myLength;
    std::array<std::shared_ptr<OpenGl_PrimitiveArray>, 3>  myAxes;
    std::array<std::shared_ptr<ModelPrs_OpenGlText>, 3>    myLabels;
};

} // namespace internal
} // namespace velto

#endif
