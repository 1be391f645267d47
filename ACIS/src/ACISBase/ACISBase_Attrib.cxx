/*
 * Keeps an attribute's place in its owner's chain through three links: next, previous and owner.
 * After reading, ResolveReferences runs over the base class's links and then these three, while
 * Init sets them directly for attributes built in memory. TopParent climbs the owner links, so it
 * depends on their being set or resolved first.
 */
#include <ACISBase_Attrib.hxx>

#include <ACISBase_Model.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_Attrib, ACISBase_Entity)

ACISBase_Attrib::ACISBase_Attrib()
{
    // The array has no initial values of its own, so each element is set here; only index 14
    // differs from 1.
    flags.fill (1);
    flags[14] = 0;
}

ACISBase_Attrib::~ACISBase_Attrib() {}

const std::string& ACISBase_Attrib::SaveType() const
{
    return GetSaveType();
}

const std::string& ACISBase_Attrib::CumulativeSaveType() const
{
    return GetCumulativeSaveType();
}

const std::string& ACISBase_Attrib::GetSaveType()
{
    static const std::string THE_NAME ("attrib");
    return THE_NAME;
}

const std::string& ACISBase_Attrib::GetCumulativeSaveType()
{
    return GetSaveType();
}

void ACISBase_Attrib::Accept (ACISBase_EntityVisitor&) const {}

bool ACISBase_Attrib::ResolveReferences (const ACISBase_Model& theModel)
{
    bool isOk = ACISBase_Entity::ResolveReferences (theModel);
    // The call stands to the left of isOk so that it runs even after an earlier failure; swapping
    // the operands would leave later links unresolved.
    isOk      = ResolveLink (next, theModel) && isOk;
    isOk      = ResolveLink (previous, theModel) && isOk;
    isOk      = ResolveLink (owner, theModel) && isOk;
    return isOk;
}

void ACISBase_Attrib::ClearReferences()
{
    next.Nullify();
    previous.Nullify();
    owner.Nullify();
    ACISBase_Entity::ClearReferences();
}

// Changes this attribute only; the neighbours' links and the owner's are left to the caller.
void ACISBase_Attrib::Init (const opencascade::handle<ACISBase_Attrib>& theNext,
                            const opencascade::handle<ACISBase_Attrib>& thePrevious,
                            const opencascade::handle<ACISBase_Entity>& theOwner)
{
    next     = ACISBase_Link<ACISBase_Attrib> (theNext);
    previous = ACISBase_Link<ACISBase_Attrib> (thePrevious);
    owner    = ACISBase_Link<ACISBase_Entity> (theOwner);
}

opencascade::handle<ACISBase_Entity> ACISBase_Attrib::TopParent() const
{
    // An owner chain of attributes may close on itself in a damaged file:
    // the walk stops after as many steps as there can be distinct owners.
    opencascade::handle<ACISBase_Entity> anOwner = owner.Entity();
    const ACISBase_Attrib*               aFirst  = this;
    for (size_t aStep = 0; !anOwner.IsNull(); ++aStep) {
        const ACISBase_Attrib* anAttrib = dynamic_cast<const ACISBase_Attrib*> (anOwner.get());
        if (!anAttrib) {
            return anOwner;
        }
        // A loop back to the starting attribute ends here at once. One that closes further up, as
        // in A to B to C to B, is ended by the step limit of 16777216. Both give null.
        if (anAttrib == aFirst || aStep > (size_t (1) << 24)) {
            return opencascade::handle<ACISBase_Entity>();
        }
        anOwner = anAttrib->owner.Entity();
    }
    return anOwner;
}

} // namespace internal
} // namespace velto
