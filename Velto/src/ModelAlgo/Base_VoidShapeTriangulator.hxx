#ifndef _Base_VoidShapeTriangulator_HeaderFile
#define _Base_VoidShapeTriangulator_HeaderFile

#include <Base_Macro.hxx>

#include <BRepMesh_DiscretRoot.hxx>
#include <TCollection_AsciiString.hxx>

namespace velto {
namespace internal {

//! A kernel mesher plug-in that meshes nothing: offered to the kernel's
//! mesher lookup under the library name LibName(). A client that makes it
//! the kernel's default mesher turns the kernel's own automatic meshing into
//! a no-op, so shapes keep whatever triangulation they have.
class VELTO_EXPORT Base_VoidShapeTriangulator : public BRepMesh_DiscretRoot
{
public:
    //! Does nothing.
    void Perform (const Message_ProgressRange& theRange = Message_ProgressRange()) override;

    //! A new triangulator for theShape in theResult (the caller owns it);
    //! the deflections are not used. Returns 0.
    static int Discret (const TopoDS_Shape& theShape,
                        double theDeflection,
                        double theAngle,
                        BRepMesh_DiscretRoot*& theResult);

    //! "VeltoCore": the name under which the kernel's mesher lookup finds
    //! this library.
    static const TCollection_AsciiString& LibName();
};

} // namespace internal
} // namespace velto

//! The kernel's mesher plug-in entry. Nothing in the kit selects it: a client
//! that makes "VeltoCore" the kernel's default mesher turns the kernel's
//! automatic meshing into a no-op.
extern "C" VELTO_EXPORT int DISCRETALGO (const TopoDS_Shape& theShape,
                                         double theDeflection,
                                         double theAngle,
                                         BRepMesh_DiscretRoot*& theResult);

#endif
