#ifndef _Base_UnorderedTypeMap_ShapeTraits_HeaderFile
#define _Base_UnorderedTypeMap_ShapeTraits_HeaderFile

#include <Base_Macro.hxx>

#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <ostream>

namespace velto {
namespace internal {

//! Type keys of kernel shapes: the shape type; every type falls back directly
//! to SHAPE.
struct VELTO_EXPORT Base_UnorderedTypeMap_ShapeTraits
{
    typedef TopAbs_ShapeEnum KeyType;

    //! The type of the shape's underlying topology; SHAPE for a null shape.
    static KeyType TypeOf (const TopoDS_Shape& theShape)
    {
        return theShape.IsNull() ? TopAbs_SHAPE : theShape.ShapeType();
    }

    static KeyType Ancestor (KeyType) { return TopAbs_SHAPE; }

    static bool HasAncestor (KeyType theKey) { return theKey != TopAbs_SHAPE; }

    //! Writes the kernel's name of the type; sets the fail bit for a value the
    //! kernel cannot name.
    static void PrintName (KeyType theKey, std::ostream& theStream);
};

}
}

#endif
