#ifndef _Mesh_ShapeSizeProvider_HeaderFile
#define _Mesh_ShapeSizeProvider_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>

class TopoDS_TShape;

namespace velto {
namespace internal {

//! How large the faces and edges of one meshing run's shape are, for element
//! sizes given relative to the geometry: a face's size is the diagonal of
//! its bounding box, an edge's the smallest size of the faces it bounds.
//! Sub-shapes are known by their underlying shape alone (the first placement
//! counts); answers are cached. Not thread-safe.
class VELTO_EXPORT Mesh_ShapeSizeProvider
{
public:
    //! Plain address keys.
    struct Hasher
    {
        static int HashCode (const TopoDS_TShape* theKey, int theUpper)
        {
            const uintptr_t anAddress = reinterpret_cast<uintptr_t> (theKey);
            return static_cast<int> (((anAddress >> 4) ^ (anAddress >> 20)) % static_cast<uintptr_t> (theUpper)) + 1;
        }
        static bool IsEqual (const TopoDS_TShape* theLeft, const TopoDS_TShape* theRight) { return theLeft == theRight; }
    };

    //! A sub-shape's box (void for edges) and size.
    struct Data
    {
        Bnd_Box myBox;
        double  mySize = -1.;
    };

    typedef NCollection_IndexedMap<const TopoDS_TShape*, Hasher>                      FaceSet;
    typedef NCollection_DataMap<const TopoDS_TShape*, Data, Hasher>                   DataMap;
    typedef NCollection_IndexedDataMap<const TopoDS_TShape*, FaceSet, Hasher>         EdgeMap;

    //! Nothing is computed yet; a null allocator means the kernel's common one.
    Mesh_ShapeSizeProvider (const TopoDS_Shape& theShape, const Handle (NCollection_BaseAllocator)& theAllocator);
    ~Mesh_ShapeSizeProvider();

    //! Finds the faces' boxes and sizes and which faces every edge bounds.
    void Init();

    //! The size of a face or an edge of the shape; a face's box goes to
    //! theBox. With theFaces false anything but a face gets the largest
    //! double (until the edge was once asked with theFaces true); with it
    //! true an edge gets the smallest size of its faces (the largest double
    //! for an edge on no face), and a sub-shape the shape does not have
    //! raises Standard_NoSuchObject. A face without geometry has size -1.
    double BBDiag (const TopoDS_Shape& theShape, bool theFaces, Bnd_Box& theBox);
    double BBDiag (const TopoDS_Shape& theShape, bool theFaces);

private:
    Mesh_ShapeSizeProvider (const Mesh_ShapeSizeProvider&) = delete;
    Mesh_ShapeSizeProvider& operator= (const Mesh_ShapeSizeProvider&) = delete;

private:
    TopoDS_Shape                      myShape;
    Handle (NCollection_BaseAllocator) myAllocator;
    DataMap                           myData;
    EdgeMap                           myEdges;
    bool                              myIsInit;
};

} // namespace internal
} // namespace velto

#endif
