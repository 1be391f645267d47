#ifndef _ACISBase_Attrib_HeaderFile
#define _ACISBase_Attrib_HeaderFile

#include <ACISBase_Entity.hxx>

#include <array>

namespace velto {
namespace internal {

//! The base of every attribute record: a link in its owner's chain of
//! attributes.
class VELTO_EXPORT ACISBase_Attrib : public ACISBase_Entity
{
public:
    ACISBase_Attrib();
    ~ACISBase_Attrib() override;

    const std::string& SaveType() const override;
    const std::string& CumulativeSaveType() const override;
    static const std::string& GetSaveType();
    static const std::string& GetCumulativeSaveType();

    void Accept (ACISBase_EntityVisitor& theVisitor) const override;
    bool ResolveReferences (const ACISBase_Model& theModel) override;
    void ClearReferences() override;

    //! Sets the three links of an attribute built in memory.
    void Init (const opencascade::handle<ACISBase_Attrib>& theNext,
               const opencascade::handle<ACISBase_Attrib>& thePrevious,
               const opencascade::handle<ACISBase_Entity>& theOwner);

    //! The first owner up the chain that is not itself an attribute.
    opencascade::handle<ACISBase_Entity> TopParent() const;

public:
    ACISBase_Link<ACISBase_Attrib> next;
    ACISBase_Link<ACISBase_Attrib> previous;
    ACISBase_Link<ACISBase_Entity> owner;
    //! The eighteen small integers of attribute records from version 1600.
    std::array<unsigned char, 18> flags;

    DEFINE_STANDARD_RTTIEXT (ACISBase_Attrib, ACISBase_Entity)
};

} // namespace internal
} // namespace velto

#endif
