#ifndef _ModelData_ShapeStorage_HeaderFile
#define _ModelData_ShapeStorage_HeaderFile

#include <ModelData_DataStorage.hxx>

#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>

namespace velto {

class ModelData_BRepRepresentation;
class ModelData_Part;
class ModelData_Shape;

namespace internal {

//! Payload storage of the kernel shapes of a B-rep representation.
//!
//! Writing, the bodies of a representation are added into one shape set and
//! each body or sub-shape the file describes gets a reference (shape number,
//! location number, orientation); the set is then stored as one blob. Reading
//! turns the references back into kernel shapes of the restored set. Three
//! drivers number shapes and locations the same way: the kernel's text set
//! (mode 0), the kernel's binary set (mode 1, read only) and the own codec
//! (mode 2, the default of the writers).
class VELTO_EXPORT ModelData_ShapeStorage : public ModelData_DataStorage
{
public:
    //! Reference to a stored shape.
    struct RefType
    {
        int32_t myShape;       //!< number in the set, 1..; 0 or less: no shape
        int32_t myLocation;    //!< number of the location, 0 for the identity; -1 without a shape
        int32_t myOrientation; //!< TopAbs_Orientation; 3 without a shape

        RefType() : myShape (0), myLocation (-1), myOrientation (3) {}
        RefType (int32_t theShape, int32_t theLocation, int32_t theOrientation)
        : myShape (theShape), myLocation (theLocation), myOrientation (theOrientation) {}

        bool operator== (const RefType& theOther) const
        {
            return myShape == theOther.myShape && myLocation == theOther.myLocation
                && myOrientation == theOther.myOrientation;
        }
    };

    //! Driver over one shape set.
    class VELTO_EXPORT ShapeDriver : public ModelData_DataStorage::Driver
    {
    public:
        //! Adds the shape, its sub-shapes, locations and geometry.
        virtual void Add (const TopoDS_Shape& theShape) = 0;

        //! The set's shape with that number (identity location); a null shape
        //! for a number outside the set.
        virtual const TopoDS_Shape& Shape (int theIndex) const = 0;

        //! The set's location with that number; the identity for 0 and for
        //! a number outside the set.
        virtual const TopLoc_Location& Location (int theIndex) const = 0;

        virtual int ShapeIndex (const TopoDS_Shape& theShape) const = 0;
        virtual int LocationIndex (const TopLoc_Location& theLocation) const = 0;
    };

public:
    //! Reading: Retrieve() creates the driver of the blob's mode.
    ModelData_ShapeStorage();

    //! Writing: a driver of the mode over an empty set.
    ModelData_ShapeStorage (Mode theMode, ProcessingLevel theLevel);

    //! The shape driver, null without one.
    boost::shared_ptr<ShapeDriver> Driver() const;

    //! Adds the B-rep bodies of every representation of the part; B-rep
    //! triangulation providers of polygonal representations contribute the
    //! B-rep they mesh. Clears the empty flag when a B-rep was visited.
    bool Add (const ModelData_Part& thePart);

    //! Adds the bodies of the representation (none for a null one); clears
    //! the empty flag unless the representation is null.
    void Add (const ModelData_BRepRepresentation& theRepresentation);

    //! Adds one kernel shape.
    void Add (const TopoDS_Shape& theShape);

    //! Reference of an added shape; (0, -1, 3) for a shape the set does not hold.
    RefType Ref (const ModelData_Shape& theShape) const;
    RefType Ref (const TopoDS_Shape& theShape) const;

    //! The kernel shape of a reference; a null shape when it designates none.
    TopoDS_Shape Shape (const RefType& theRef) const;

protected:
    boost::shared_ptr<ModelData_DataStorage::Driver> CreateDriver (Mode theMode) override;
};

} // namespace internal
} // namespace velto

#endif
