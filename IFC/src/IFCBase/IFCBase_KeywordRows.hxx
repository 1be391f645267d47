#ifndef _IFCBase_KeywordRows_HeaderFile
#define _IFCBase_KeywordRows_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

class P21RM_BaseDriver;

//! The read driver kind of a keyword row.
enum IFCBase_RowKind
{
    IFCBase_RowKind_Entity, //!< an entity type (P21RM_EntityDriver)
    IFCBase_RowKind_Value   //!< a typed value (P21RM_ValueEntityDriver)
};

//! One row of the IFC2x3 keyword table: a keyword, the maker of its driver and
//! the names of its attributes.
struct IFCBase_KeywordRow
{
    const char*       Keyword;
    IFCBase_RowKind   Kind;
    P21RM_BaseDriver* (*NewDriver)();
    //! The names of a simple instance's attributes in file order, separated
    //! by spaces; empty for a typed value or a complex-instance type.
    const char* Attributes;
};

//! The rows of the IFC2x3 keyword table, generated from the schema, in the
//! ASCII order of their class names. A constant table: it is complete before
//! any code of the library runs.
class VELTO_EXPORT IFCBase_KeywordRows
{
public:
    static const IFCBase_KeywordRow* Begin();
    static size_t                    Size();
    static const IFCBase_KeywordRow* End() { return Begin() + Size(); }
};

} // namespace internal
} // namespace velto

#endif
