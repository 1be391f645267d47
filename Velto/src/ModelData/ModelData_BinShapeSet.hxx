#ifndef _ModelData_BinShapeSet_HeaderFile
#define _ModelData_BinShapeSet_HeaderFile

#include <Base_Macro.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <BRep_CurveRepresentation.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Poly_Polygon2D.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <NCollection_DataMap.hxx>
#include <TopLoc_MapLocationHasher.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class ModelData_BinStreamReader;
class ModelData_BinStreamWriter;

//! The kit's own binary codec of kernel B-rep shapes.
//!
//! A set numbers shapes (with every sub-shape), locations and geometry
//! objects into tables, writes them as one binary stream and reads such a
//! stream back into new kernel objects. Shared sub-shapes and shared geometry
//! are written once. The shape storage is its one user: the numbers of
//! Index() and LocationSet::Index() are what the native file model refers to.
//!
//! Streams come from files, so Read() trusts nothing: every count is checked
//! against the bytes that are left, every table number against its table,
//! every tag against the known ones, and nested records are limited in depth.
//! A stream that fails any check is rejected with a message (Error()); the
//! shapes read before the fault stay in the table but the caller must not
//! use a rejected set.
class VELTO_EXPORT ModelData_BinShapeSet
{
public:
    //! Format version of the streams this codec writes.
    static constexpr int16_t FormatVersionWritten = 1;

    //! Kernel version stored after the format version (7.3.0); readers ignore it.
    static constexpr int32_t KernelVersionWritten = 0x00070300;

    //! Numbered table of locations; the identity is never stored and is 0.
    class VELTO_EXPORT LocationSet
    {
    public:
        //! Adds the location and the elementary location of each of its
        //! datums; returns its number, 0 for the identity.
        int Add (const TopLoc_Location& theLocation);

        //! Number of an equal location; 0 for the identity or when absent.
        int Index (const TopLoc_Location& theLocation) const;

        //! The location with that number; 0, and any number outside the
        //! table, gives the shared identity.
        const TopLoc_Location& Location (int theIndex) const;

        int Size() const { return static_cast<int> (myItems.size()); }

        void Write (std::ostream& theStream) const;

        //! Reads a location section into an empty table; false on a corrupt
        //! section (the locations read before the fault stay).
        bool Read (std::istream& theStream);

        void Write (ModelData_BinStreamWriter& theWriter) const;
        void Read (ModelData_BinStreamReader& theReader);

    private:
        //! Number of each location; a read table that holds equal locations
        //! twice answers the first.
        NCollection_DataMap<TopLoc_Location, int, TopLoc_MapLocationHasher> myMap;
        std::vector<TopLoc_Location> myItems;  //!< entries by number - 1
        std::vector<bool>            myIsElementary; //!< read as a single datum of power 1
    };

    //! Numbered table of geometry objects of one kind, keyed by identity;
    //! a null handle is never stored and is number 0. On reading, a record
    //! that yields no object keeps its number as an empty entry, so that the
    //! numbers after it still mean what the writer meant.
    template <typename T>
    class VELTO_EXPORT TransientSet
    {
    public:
        int Add (const opencascade::handle<T>& theObject);
        int Index (const opencascade::handle<T>& theObject) const;

        //! The object with that number; a null handle for 0 and for any
        //! number outside the table.
        const opencascade::handle<T>& Value (int theIndex) const;

        int Size() const { return static_cast<int> (myItems.size()); }

        void Write (ModelData_BinStreamWriter& theWriter) const;

        //! Empties the table and fills it from a counted list of records.
        void Read (ModelData_BinStreamReader& theReader);

    private:
        std::vector<opencascade::handle<T>>  myItems;
        std::unordered_map<const T*, int>    myIndices;
    };

public:
    ModelData_BinShapeSet();

    //! Adds the shape, its sub-shapes, locations and geometry; returns the
    //! number of the shape without its location, 0 for a null shape.
    int Add (const TopoDS_Shape& theShape);

    //! Number of the entry with the same TShape and location as the argument
    //! (orientation ignored); 0 when there is none. Entries carry the
    //! identity location, so a located shape must be stripped of it first.
    int Index (const TopoDS_Shape& theShape) const;

    //! The entry with that number; a null shape for a number outside the table.
    const TopoDS_Shape& Shape (int theIndex) const;

    int NbShapes() const { return myShapes.Extent(); }

    const LocationSet& Locations() const { return myLocations; }
    LocationSet& ChangeLocations() { return myLocations; }

    const TransientSet<Geom_Surface>&                Surfaces() const { return mySurfaces; }
    const TransientSet<Geom_Curve>&                  Curves() const { return myCurves; }
    const TransientSet<Geom2d_Curve>&                Curves2d() const { return myCurves2d; }
    const TransientSet<Poly_Polygon3D>&              Polygons3D() const { return myPolygons3D; }
    const TransientSet<Poly_Polygon2D>&              Polygons2D() const { return myPolygons2D; }
    const TransientSet<Poly_Triangulation>&          Triangulations() const { return myTriangulations; }
    const TransientSet<Poly_PolygonOnTriangulation>& PolygonsOnTriangulation() const { return myPolygonsOnTri; }

    //! Format version: 1 for a new set, the stream's after Read().
    int16_t FormatVersion() const { return myFormatVersion; }

    //! Writes the whole set as one stream.
    void Write (std::ostream& theStream) const;

    //! Reads one stream into an empty set. False when the stream is
    //! truncated, corrupt or of a newer format; Error() tells why.
    bool Read (std::istream& theStream);

    //! Why the last Read() failed; empty after a successful one.
    const std::string& Error() const { return myError; }

public: //! @name geometry records (also used by the curve storages)

    static void Write (const Geom_Curve& theCurve, std::ostream& theStream);
    static void Write (const Geom2d_Curve& theCurve, std::ostream& theStream);
    static void Write (const Geom_Surface& theSurface, std::ostream& theStream);
    static void Write (const Poly_Polygon3D& thePolygon, std::ostream& theStream);
    static void Write (const Poly_Polygon2D& thePolygon, std::ostream& theStream);
    static void Write (const Poly_PolygonOnTriangulation& thePolygon, std::ostream& theStream);
    static void Write (const Poly_Triangulation& theTriangulation, std::ostream& theStream);

    //! Record readers: the pointer is set to the new object, or stays null
    //! for a record that stands for no object (tag 0). False when the record
    //! is truncated or corrupt; the pointer then stays null.
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Geom_Curve>& theCurve);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Geom2d_Curve>& theCurve);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Geom_Surface>& theSurface);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Poly_Polygon3D>& thePolygon);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Poly_Polygon2D>& thePolygon);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Poly_PolygonOnTriangulation>& thePolygon);
    static bool Read (std::istream& theStream, boost::intrusive_ptr<Poly_Triangulation>& theTriangulation);

    //! The same on the codec's own buffered reader and writer; the readers
    //! raise a Standard_Failure on corrupt data.
    static void Write (const Geom_Curve& theCurve, ModelData_BinStreamWriter& theWriter);
    static void Write (const Geom2d_Curve& theCurve, ModelData_BinStreamWriter& theWriter);
    static void Write (const Geom_Surface& theSurface, ModelData_BinStreamWriter& theWriter);
    static void Write (const Poly_Polygon3D& thePolygon, ModelData_BinStreamWriter& theWriter);
    static void Write (const Poly_Polygon2D& thePolygon, ModelData_BinStreamWriter& theWriter);
    static void Write (const Poly_PolygonOnTriangulation& thePolygon, ModelData_BinStreamWriter& theWriter);
    static void Write (const Poly_Triangulation& theTriangulation, ModelData_BinStreamWriter& theWriter);

    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom_Curve>& theCurve);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom2d_Curve>& theCurve);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Geom_Surface>& theSurface);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Polygon3D>& thePolygon);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Polygon2D>& thePolygon);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_PolygonOnTriangulation>& thePolygon);
    static void Read (ModelData_BinStreamReader& theReader, boost::intrusive_ptr<Poly_Triangulation>& theTriangulation);

private:
    void AddGeometry (const TopoDS_Shape& theShape);
    void WriteGeometry (ModelData_BinStreamWriter& theWriter) const;
    void WriteGeometry (const TopoDS_Shape& theShape, ModelData_BinStreamWriter& theWriter) const;
    void Write (const TopoDS_Shape& theShape, ModelData_BinStreamWriter& theWriter) const;
    void ReadGeometry (ModelData_BinStreamReader& theReader);
    void ReadGeometry (TopAbs_ShapeEnum theType, ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape);
    void Read (TopoDS_Shape& theShape, ModelData_BinStreamReader& theReader) const;
    void WriteCurveRepresentation (const Handle(BRep_CurveRepresentation)& theCR,
                                   ModelData_BinStreamWriter& theWriter) const;
    Handle(BRep_CurveRepresentation) ReadCurveRepresentation (uint8_t theKind, const TopLoc_Location& theLoc,
                                                              ModelData_BinStreamReader& theReader) const;
    void ReadShapes (ModelData_BinStreamReader& theReader);
    void ReadVertex (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape);
    void ReadEdge (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape);
    void ReadFace (ModelData_BinStreamReader& theReader, TopoDS_Shape& theShape);

private:
    LocationSet                               myLocations;
    TopTools_IndexedMapOfShape                myShapes;
    TransientSet<Geom_Surface>                mySurfaces;
    TransientSet<Geom_Curve>                  myCurves;
    TransientSet<Geom2d_Curve>                myCurves2d;
    TransientSet<Poly_Polygon3D>              myPolygons3D;
    TransientSet<Poly_Polygon2D>              myPolygons2D;
    TransientSet<Poly_Triangulation>          myTriangulations;
    TransientSet<Poly_PolygonOnTriangulation> myPolygonsOnTri;
    int16_t                                   myFormatVersion;
    std::string                               myError;
};

} // namespace internal
} // namespace velto

#endif
