#ifndef _ACISBase_UnrecognizedEntity_HeaderFile
#define _ACISBase_UnrecognizedEntity_HeaderFile

#include <ACISBase_Entity.hxx>

namespace velto {
namespace internal {

//! A record of a type no driver reads: kept so that the numbering holds; its
//! fields are skipped and pointers to it resolve to nothing.
class VELTO_EXPORT ACISBase_UnrecognizedEntity : public ACISBase_Entity
{
public:
    ACISBase_UnrecognizedEntity() {}
    explicit ACISBase_UnrecognizedEntity (const std::string& theTypeName) : typeName (theTypeName) {}

    const std::string& SaveType() const override;
    const std::string& CumulativeSaveType() const override;
    static const std::string& GetSaveType();
    static const std::string& GetCumulativeSaveType();

    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

public:
    std::string typeName; //!< the whole dash-joined type name as read

    DEFINE_STANDARD_RTTIEXT (ACISBase_UnrecognizedEntity, ACISBase_Entity)
};

} // namespace internal
} // namespace velto

#endif
