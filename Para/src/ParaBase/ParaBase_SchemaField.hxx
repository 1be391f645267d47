#ifndef _ParaBase_SchemaField_HeaderFile
#define _ParaBase_SchemaField_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The description of one field of a node record: its name, the type code
//! (or class code from 1000) it refers to for references, 0 otherwise, the
//! element count (0 one value, 1 the variable-length field, k a fixed array)
//! and the type letter.
class VELTO_EXPORT ParaBase_SchemaField
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > NameType;

    //! A null name throws std::logic_error.
    ParaBase_SchemaField (const char* theName, short thePointerClass, int theCount, char theType, bool theTransmit);

    const NameType& Name() const { return myName; }
    short           PointerClass() const { return myPointerClass; }
    int             Count() const { return myCount; }
    char            Type() const { return myType; }
    bool            Transmit() const { return myTransmit; }

    //! Same name, pointer class and count; the same letter when the pointer
    //! class is 0 and the same transmit flag when the count is 1.
    bool IsSameAs (const ParaBase_SchemaField& theOther) const;

private:
    NameType myName;
    short    myPointerClass;
    int      myCount;
    char     myType;
    bool     myTransmit;
};

} // namespace internal
} // namespace velto

#endif
