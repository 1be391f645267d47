#ifndef _ModelData_ShapeImpl_HeaderFile
#define _ModelData_ShapeImpl_HeaderFile

#include <Base_HandledObject.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! The implementation object of a shape handle: one kernel shape (shared
//! topological data, location, orientation).
class VELTO_EXPORT ModelData_ShapeImpl : public Base_HandledObject
{
public:
    ModelData_ShapeImpl() {}
    explicit ModelData_ShapeImpl (const TopoDS_Shape& theShape) : myShape (theShape) {}
    ~ModelData_ShapeImpl() override;

    //! 8 when the kernel shape has no topological data, else the kernel's
    //! kind number (compound 0 to vertex 7).
    virtual int Type() const;

    ModelData_ShapeImpl& operator= (const ModelData_ShapeImpl& theOther)
    {
        myShape = theOther.myShape;
        return *this;
    }

    ModelData_ShapeImpl& operator= (ModelData_ShapeImpl&& theOther)
    {
        TopoDS_Shape aTmp = myShape;
        myShape = theOther.myShape;
        theOther.myShape = aTmp;
        return *this;
    }

    const TopoDS_Shape& Shape() const { return myShape; }
    TopoDS_Shape& Shape() { return myShape; }
    void SetShape (const TopoDS_Shape& theShape) { myShape = theShape; }

    //! Scaled and mirrored locations are kept as given, as files bring them.
    void SetLocation (const TopLoc_Location& theLocation) { myShape.Location (theLocation, false); }

protected:
    TopoDS_Shape myShape;
};

} // namespace internal
} // namespace velto

#endif
