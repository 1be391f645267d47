#ifndef _Base_BRepBinaryCheck_HeaderFile
#define _Base_BRepBinaryCheck_HeaderFile

#include <Base_BRepTextCheck.hxx>

#include <cstddef>
#include <string>
#include <vector>

class BinTools_ShapeSet;

namespace velto {
namespace internal {

//! Walks a shape set in the kernel's binary B-rep format (as
//! BinTools_ShapeSet writes it, versions 1 to 3) the way the kernel's reader
//! would, without building anything, and tells whether the reader may be
//! given it. Like the text format's reader (see Base_BRepTextCheck), the
//! binary reader allocates whatever a count says before reading the values,
//! reads section names into a fixed buffer, follows indices into its tables
//! unchecked and recurses as deep as the geometry nests. This check accepts a
//! set only when every count is met by the bytes that are there, every name
//! fits, every index names something read before, every orientation and
//! shape type is one the kernel knows, and nesting, location chains and shape
//! sharing stay within the bounds of the text check.
class VELTO_EXPORT Base_BRepBinaryCheck
{
public:
    struct Result
    {
        std::string myError;       //!< why the set was refused; empty when accepted
        int         myVersion = 0; //!< 1, 2 or 3
        //! What the set declares for each entry of its shape table.
        std::vector<Base_BRepTextCheck::ShapeRecord> myShapes;
    };

    //! Checks a whole shape set held in memory.
    static bool Check (const char* theData, size_t theSize, Result& theResult);

    //! Whether the kernel built, from a checked set, every shape of the table
    //! and every surface and curve the set names for them (see
    //! Base_BRepTextCheck::IsComplete).
    static bool IsComplete (const BinTools_ShapeSet& theSet, const Result& theCheck, std::string& theError);
};

} // namespace internal
} // namespace velto

#endif
