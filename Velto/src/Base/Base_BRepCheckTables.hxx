#ifndef _Base_BRepCheckTables_HeaderFile
#define _Base_BRepCheckTables_HeaderFile

#include <Base_Macro.hxx>

#include <TopLoc_Location.hxx>

#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! What the B-rep checks of both the kernel's formats (Base_BRepTextCheck,
//! Base_BRepBinaryCheck) keep of a shape set while they walk it: the
//! location table as the kernel's readers build it, and how the shape table
//! shares and nests its shapes. Both formats are held to the same bounds.
class VELTO_EXPORT Base_BRepCheckTables
{
public:
    //! Entries of the location table so far.
    int NbLocations() const { return static_cast<int> (myLocations.size()); }

    //! A location of one elementary transformation.
    void AddDatum();

    //! Starts a location made of earlier ones, each powered.
    void BeginChain();
    //! The next item of the chain: entry theRef (1 to NbLocations()) to
    //! thePower. False, with theError, when the chain grows past the bounds.
    bool AddChainItem (int theRef, int thePower, std::string& theError);
    //! Ends the chain; like the kernel, keeps it only when it is no identity,
    //! so later references count in the kept ones.
    void EndChain();

    //! Starts the next shape of the table.
    void BeginShape();
    //! A sub-shape of it: entry theIndex (1-based) of the shapes ended before.
    void AddSubShape (int theIndex);
    //! Ends the shape. False, with theError, when walking its occurrences
    //! would take too long or it nests too deep.
    bool EndShape (std::string& theError);

    enum GeometryKind
    {
        Curve2dKind,
        CurveKind,
        SurfaceKind
    };

    //! A curve or surface record that another one holds (the basis of a
    //! trimmed, offset, extruded or revolved one), starting at theOffset of
    //! the data; inner records are added before the records that hold them.
    void AddNested (size_t theOffset, GeometryKind theKind);

    //! Reads every nested record with the kernel's own reader of the format
    //! (theBinary: the binary one), inner ones first. The kernel builds an
    //! outer record on whatever its inner one gave, and a null one crashes
    //! it: false, with theError, when one of them yields nothing.
    bool NestedAreBuilt (const char* theData, size_t theSize, bool theBinary, std::string& theError) const;

private:
    struct LocationEntry
    {
        TopLoc_Location myLocation;
        int64_t         myItems; //!< at most this many elementary items
        int64_t         myPower; //!< no item's power exceeds this in magnitude
    };
    std::vector<LocationEntry> myLocations;
    LocationEntry              myChain;

    std::vector<std::pair<size_t, GeometryKind>> myNested;

    std::vector<double> myOccurrences; //!< shapes a walk over each entry visits
    std::vector<int>    myDepths;
    double              myOccurrence = 0.;
    int                 myDepth      = 0;
};

} // namespace internal
} // namespace velto

#endif
