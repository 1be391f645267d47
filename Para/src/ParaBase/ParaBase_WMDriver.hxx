#ifndef _ParaBase_WMDriver_HeaderFile
#define _ParaBase_WMDriver_HeaderFile

#include <ParaBase_Entity.hxx>
#include <ParaBase_SchemaFieldDiff.hxx>

#include <list>

namespace velto {
namespace internal {

class Base_StreamBuffer;

namespace ParaBase {
class DataFormatter;
}

typedef std::list<ParaBase_SchemaFieldDiff, Base_Allocator<ParaBase_SchemaFieldDiff> > ParaBase_SchemaFieldDiffList;

//! The writer of one node class: its type code and record for a target
//! schema version, and how that version's layout differs from the base
//! schema's.
class VELTO_EXPORT ParaBase_WMDriver : public Standard_Transient
{
public:
    //! The node class written (the key of the writer-driver table).
    virtual const opencascade::handle<Standard_Type>& SourceType() const = 0;

    //! The XT type code written in the version.
    virtual int TypeId (int theVersion) const = 0;

    //! Whether the version's layout equals the base schema's.
    virtual bool MatchBaseSchema (int theVersion) const = 0;

    //! Appends the differences of the version's layout from the base layout.
    virtual void SchemaFields (int theVersion, ParaBase_SchemaFieldDiffList& theDiffs) const = 0;

    //! Writes the record body; the base writes the node's tag.
    virtual void Paste (const opencascade::handle<ParaBase_Entity>& theNode, const ParaBase::DataFormatter& theFormatter,
                        Base_StreamBuffer& theBuffer, int theVersion) const;

    DEFINE_STANDARD_RTTIEXT (ParaBase_WMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
