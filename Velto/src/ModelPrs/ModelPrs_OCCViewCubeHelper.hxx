#ifndef _ModelPrs_OCCViewCubeHelper_HeaderFile
#define _ModelPrs_OCCViewCubeHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_CameraPositionType.hxx>

#include <OpenGl_Aspects.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OpenGl_Context;
template <typename Element_t> class NCollection_Mat4;

namespace velto {
class ModelPrs_ViewCubeStyle;

namespace internal {

//! Static operations of the view cube.
class VELTO_EXPORT ModelPrs_OCCViewCubeHelper
{
public:
    //! The mesh of one cube element in the cube's own space (edge 0.8, centred at
    //! the origin, Z up): three numbers per vertex and per normal, three indices
    //! per counter-clockwise triangle, normal i belonging to vertex i. Face panels
    //! also carry their label and its anchor.
    struct CubeSideParams
    {
        std::vector<double>        Vertices;
        std::vector<double>        Normals;
        std::vector<std::uint64_t> VertexIndices;
        std::vector<std::uint64_t> NormalIndices;
        std::string                Label;
        std::array<double, 3>      LabelPosition {{0., 0., 0.}};
    };

    //! A new record for the element of \a theSide. A value outside the 26
    //! elements gives the empty record and a line on the standard error stream.
    //! Pure: callable from any thread.
    static CubeSideParams SideParams (ModelPrs_CameraPositionType theSide);

    //! The drawing aspects shared by every element of one cube.
    struct VELTO_EXPORT RenderingData
    {
        RenderingData();
        OpenGl_Aspects NormalFace;
        OpenGl_Aspects HoveredFace;
        OpenGl_Aspects PressedFace;
        OpenGl_Aspects FaceLabel;      //!< bold
        OpenGl_Aspects TrihedronLabel; //!< regular
        OpenGl_Aspects XAxis;
        OpenGl_Aspects YAxis;
        OpenGl_Aspects ZAxis;
    };

    //! Takes the colours of a style (red, green and blue; alpha is not drawn).
    static void Update (RenderingData& theData, const ModelPrs_ViewCubeStyle& theStyle);

    //! The segment from \a theStart to \a theEnd against the triangle (a, b,
    //! c). \a theHit receives the point on the triangle's plane, also when the
    //! segment misses the triangle itself.
    static bool Intersect (const gp_XYZ& theStart, const gp_XYZ& theEnd, const gp_XYZ& theA, const gp_XYZ& theB,
                           const gp_XYZ& theC, gp_XYZ& theHit);

    //! The angles seen from the point to the three corners add up to 360 degrees.
    static bool IsPointOnTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC);

    //! The GL state a view cube draws in over a view: its own matrices and
    //! viewport, a depth test against a cleared depth buffer, back faces
    //! culled. The view's state comes back when the object goes, so that a
    //! cube never changes how the rest of the frame draws.
    class VELTO_EXPORT OverlayState
    {
    public:
        OverlayState (OpenGl_Context&                theContext,
                      const NCollection_Mat4<float>& theWorldView,
                      const NCollection_Mat4<float>& theProjection,
                      const int                      theViewPort[4]);
        ~OverlayState();

    private:
        OverlayState (const OverlayState&)            = delete;
        OverlayState& operator= (const OverlayState&) = delete;

        OpenGl_Context& myContext;
        bool            myDepthTest;
        bool            myCull;
        bool            myDepthMask;
        int             myDepthFunc;
        int             myCullMode;
        int             myViewPort[4];
    };
};

} // namespace internal
} // namespace velto

#endif
