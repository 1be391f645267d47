#ifndef _STEPBase_KeywordRows_HeaderFile
#define _STEPBase_KeywordRows_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

class P21RM_BaseDriver;

//! The read driver kind of a keyword row.
enum STEPBase_RowKind
{
    STEPBase_RowKind_Entity,   //!< an entity type (P21RM_EntityDriver)
    STEPBase_RowKind_Value,    //!< a typed value (P21RM_ValueEntityDriver)
    STEPBase_RowKind_Combined  //!< a complex-instance type (P21RM_CombinedEntityDriver)
};

//! One row of the STEP keyword table: a keyword, the maker of its driver and
//! the names of its attributes.
struct STEPBase_KeywordRow
{
    const char*       Keyword;
    STEPBase_RowKind  Kind;
    P21RM_BaseDriver* (*NewDriver)();
    //! The names of a simple instance's attributes in file order, separated
    //! by spaces; empty for a typed value or a complex-instance type.
    const char* Attributes;
};

//! The rows of the STEP keyword table, generated from the schema, in the
//! ASCII order of their class names. A constant table: it is complete before
//! any code of the library runs.
class VELTO_EXPORT STEPBase_KeywordRows
{
public:
    static const STEPBase_KeywordRow* Begin();
    static size_t                     Size();
    static const STEPBase_KeywordRow* End() { return Begin() + Size(); }
};

} // namespace internal
} // namespace velto

#endif
