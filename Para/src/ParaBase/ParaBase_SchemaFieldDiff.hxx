#ifndef _ParaBase_SchemaFieldDiff_HeaderFile
#define _ParaBase_SchemaFieldDiff_HeaderFile

#include <cstddef>

namespace velto {
namespace internal {

//! One step of a node type's embedded schema: how the layout of the written
//! version differs from the base schema's. "C" keeps the next base field, "D"
//! drops it, "I" inserts the described field, "A" appends it after the base
//! fields. C and D steps carry no description.
struct ParaBase_SchemaFieldDiff
{
    const char* Name         = "";
    size_t      NameLength   = 0;
    int         PointerClass = 0;
    int         Count        = 0;
    const char* Type         = "";
    size_t      TypeLength   = 0;
    char        Kind         = 'C';
    bool        Flag         = false;

    static ParaBase_SchemaFieldDiff Keep()
    {
        ParaBase_SchemaFieldDiff aDiff;
        aDiff.Kind = 'C';
        return aDiff;
    }

    static ParaBase_SchemaFieldDiff Drop()
    {
        ParaBase_SchemaFieldDiff aDiff;
        aDiff.Kind = 'D';
        return aDiff;
    }
};

} // namespace internal
} // namespace velto

#endif
