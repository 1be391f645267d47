#ifndef _ACISBase_APATTERN_HeaderFile
#define _ACISBase_APATTERN_HeaderFile

#include <ACISBase_Entity.hxx>

namespace velto {
namespace internal {

//! A pattern record; its fields are read past and not kept.
class VELTO_EXPORT ACISBase_APATTERN : public ACISBase_Entity
{
public:
    const std::string& SaveType() const override;
    const std::string& CumulativeSaveType() const override;
    static const std::string& GetSaveType();
    static const std::string& GetCumulativeSaveType();

    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (ACISBase_APATTERN, ACISBase_Entity)
};

} // namespace internal
} // namespace velto

#endif
