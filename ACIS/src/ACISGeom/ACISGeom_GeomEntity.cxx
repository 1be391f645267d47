#include <ACISGeom_GeomEntity.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_Model.hxx>
#include <Base_Allocator.hxx>

#include <new>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_GeomEntity, ACISBase_Entity)

ACISGeom_GeomEntity::ACISGeom_GeomEntity()
    : integer1100 (-1),
      patternFlag1 (false),
      patternFlag2 (false),
      myPatternAttributes (nullptr),
      myNbPatternAttributes (0),
      myPatternIntegers (nullptr),
      myNbPatternIntegers (0)
{
}

ACISGeom_GeomEntity::~ACISGeom_GeomEntity()
{
    FreePatternIntegers();
    FreePatternAttributes();
}

void ACISGeom_GeomEntity::Accept (ACISBase_EntityVisitor&) const {}

void ACISGeom_GeomEntity::FreePatternAttributes()
{
    for (int i = 0; i < myNbPatternAttributes; ++i) {
        myPatternAttributes[i].~ACISBase_Link<ACISBase_Attrib>();
    }
    if (myPatternAttributes) {
        velto_free (myPatternAttributes);
    }
    myPatternAttributes   = nullptr;
    myNbPatternAttributes = 0;
}

void ACISGeom_GeomEntity::FreePatternIntegers()
{
    if (myPatternIntegers) {
        velto_free (myPatternIntegers);
    }
    myPatternIntegers   = nullptr;
    myNbPatternIntegers = 0;
}

void ACISGeom_GeomEntity::SetNbPatternAttributes (int theCount)
{
    FreePatternAttributes();
    if (theCount < 1) {
        return;
    }
    void* aBlock = velto_malloc (sizeof (ACISBase_Link<ACISBase_Attrib>) * static_cast<size_t> (theCount));
    if (!aBlock) {
        throw std::bad_alloc();
    }
    myPatternAttributes = static_cast<ACISBase_Link<ACISBase_Attrib>*> (aBlock);
    for (int i = 0; i < theCount; ++i) {
        new (myPatternAttributes + i) ACISBase_Link<ACISBase_Attrib>();
    }
    myNbPatternAttributes = theCount;
}

void ACISGeom_GeomEntity::SetNbPatternIntegers (int theCount)
{
    FreePatternIntegers();
    if (theCount < 1) {
        return;
    }
    void* aBlock = velto_malloc (sizeof (int) * static_cast<size_t> (theCount));
    if (!aBlock) {
        throw std::bad_alloc();
    }
    myPatternIntegers = static_cast<int*> (aBlock);
    for (int i = 0; i < theCount; ++i) {
        myPatternIntegers[i] = 0;
    }
    myNbPatternIntegers = theCount;
}

bool ACISGeom_GeomEntity::ResolveReferences (const ACISBase_Model& theModel)
{
    bool isOk = ACISBase_Entity::ResolveReferences (theModel);
    isOk      = ResolveLink (pattern, theModel) && isOk;
    for (int i = 0; i < myNbPatternAttributes; ++i) {
        isOk = ResolveLink (myPatternAttributes[i], theModel) && isOk;
    }
    return isOk;
}

void ACISGeom_GeomEntity::ClearReferences()
{
    ACISBase_Entity::ClearReferences();
    pattern.Nullify();
    for (int i = 0; i < myNbPatternAttributes; ++i) {
        if (myPatternAttributes[i].HasEntity()) {
            myPatternAttributes[i]->ClearReferences();
        }
        myPatternAttributes[i].Nullify();
    }
}

} // namespace internal
} // namespace velto
