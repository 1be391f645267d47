#ifndef _UZQuickOcc_ViewCubeSide_HeaderFile
#define _UZQuickOcc_ViewCubeSide_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_ViewCubeElement.hxx>

#include <ModelPrs_PlaneText3d.hxx>

#include <OpenGl_PrimitiveArray.hxx>
#include <V3d_TypeOfOrientation.hxx>
#include <gp_XYZ.hxx>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! One face, edge or corner of the desktop view cube.
class UZQUICK_EXPORT UZQuickOcc_ViewCubeSide : public UZQuickOcc_ViewCubeElement
{
public:
    struct CubeSideParams
    {
        std::vector<double>      myVertices;
        std::vector<double>      myNormals;
        std::vector<std::size_t> myVertexIndices;
        std::vector<std::size_t> myNormalIndices;
        std::string              myLabelText;
        gp_XYZ                   myLabelPosition;
    };

    explicit UZQuickOcc_ViewCubeSide (V3d_TypeOfOrientation theOrientation);
    ~UZQuickOcc_ViewCubeSide() override;

    V3d_TypeOfOrientation Orientation() const { return static_cast<V3d_TypeOfOrientation> (Type()); }

    void SetColors (const QColor& theNormal, const QColor& theHovered, const QColor& thePressed, const QColor& theText);
    void SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize);
    void SetTextFont (const char* theName, Font_FontAspect theAspect);

    bool IsInit() const { return myTriangles != nullptr; }
    void Init (const Handle(OpenGl_Workspace)& theWorkspace);
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) override;
    void Release (OpenGl_Context* theContext) override;

    //! The segment from P0 to P1 hits a triangle of the element at \a theHit.
    bool IsIntersected (const gp_XYZ& theP0, const gp_XYZ& theP1, gp_XYZ& theHit) const;

    const std::shared_ptr<ModelPrs_PlaneText3d>& Label() const { return myLabel; }

    //! The element's mesh and label; a value outside 0..25 gives the empty
    //! record and a line on the standard error stream.
    static CubeSideParams SideParams (int theOrientation);

private:
    std::shared_ptr<OpenGl_PrimitiveArray> myTriangles;
    std::shared_ptr<ModelPrs_PlaneText3d>  myLabel;
    OpenGl_Aspects                         myNormalAspect;
    OpenGl_Aspects                         myHoveredAspect;
    OpenGl_Aspects                         myPressedAspect;
    OpenGl_Aspects                         myTextAspect;
};

} // namespace internal
} // namespace velto

#endif
