/*
 * Stores the entities of one ACIS file by record number, and its shared inline objects under
 * numbers of their own. The parser fills both tables, resolves the links between entities and
 * hands over the failed ones through KeepBrokenLink, for FindBrokenLink to look up later.
 * ComputeRoots picks the top-level entities from the filled table, so it has to run after the
 * records are in. ObjectIterator passes over both tables in turn.
 */
#include <ACISBase_Model.hxx>

#include <ACISTopo_Body.hxx>
#include <Base_Logger.hxx>

#include <cstring>
#include <mutex>

namespace velto {
namespace internal {

ACISBase_Model::ACISBase_Model (const opencascade::handle<ACISBase_FileHeader>& theHeader)
    : ACISBase_FileModelBase (theHeader, -1), myIsResolved (true)
{
    // Reading needs no map from entity to number: it is made when the model
    // is first written or asked for a number.
    SetIndexDeferred (true);
}

ACISBase_Model::~ACISBase_Model()
{
    // Entities that hold handles to one another keep each other's reference counts above zero, so
    // the links are cut before the table itself goes.
    ClearReferences();
}

int ACISBase_Model::Add (const opencascade::handle<ACISBase_SubTypeObject>& theObject)
{
    if (theObject.IsNull()) {
        return -1;
    }
    std::lock_guard<Base_SpinLock> aLock (myLock);
    // The count serves as the next number: with 0, 1 and 2 bound, the new object gets 3. The lock
    // spans both the count and Bind, so two threads calling Add cannot take the same number.
    const int aNumber = mySubTypeByNumber.Extent();
    Bind (aNumber, theObject);
    return aNumber;
}

bool ACISBase_Model::Bind (int theNumber, const opencascade::handle<ACISBase_SubTypeObject>& theObject)
{
    myNumberBySubType.Bind (theObject, theNumber);
    if (opencascade::handle<ACISBase_SubTypeObject>* anOld = mySubTypeByNumber.ChangeSeek (theNumber)) {
        *anOld = theObject;
        return false;
    }
    mySubTypeByNumber.Bind (theNumber, theObject);
    return true;
}

opencascade::handle<ACISBase_SubTypeObject> ACISBase_Model::FindSubType (int theNumber) const
{
    const opencascade::handle<ACISBase_SubTypeObject>* anObject = mySubTypeByNumber.Seek (theNumber);
    return anObject ? *anObject : opencascade::handle<ACISBase_SubTypeObject>();
}

void ACISBase_Model::KeepBrokenLink (const BrokenLink& theLink, int theOwnerNumber)
{
    // A reference is one higher than the record it names, so reference 8 is kept as record 7.
    // Widening before the subtraction keeps the smallest int from overflowing.
    myKeptLinks.emplace (theLink.Owner, KeptLink { theLink.Field, theOwnerNumber, static_cast<long long> (theLink.Reference) - 1 });
}

bool ACISBase_Model::FindBrokenLink (const ACISBase_Entity* theOwner, const char* theField, int& theOwnerNumber,
                                     long long& theRecord) const
{
    const auto aRange = myKeptLinks.equal_range (theOwner);
    for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
        if (std::strcmp (anIt->second.Field, theField) == 0) {
            theOwnerNumber = anIt->second.OwnerNumber;
            theRecord      = anIt->second.Record;
            return true;
        }
    }
    return false;
}

void ACISBase_Model::ClearReferences()
{
    // These links are keyed by bare entity pointers and hold no entity alive.
    myKeptLinks.clear();
    for (EntityTable::Iterator anIt (myEntities); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsNull()) {
            anIt.ChangeValue()->ClearReferences();
        }
    }
}

void ACISBase_Model::ComputeRoots()
{
    const bool isProE  = !myHeader.IsNull() && myHeader->IsProEngineerGenerated();
    int        aNbTops = myHeader.IsNull() ? 0 : myHeader->numberOfTopLevelEntities;
    int        aNbRecords = 0;
    for (EntityTable::Iterator anIt (myEntities); anIt.More(); anIt.Next()) {
        aNbRecords += anIt.Value().IsNull() ? 0 : 1;
    }
    if (!isProE && aNbTops > aNbRecords) {
        // A count no file could hold: taking it would make every record a
        // body of its own, each face and edge beside the body it belongs to.
        VELTO_LOG_WARNING ("The ACIS header announces " << aNbTops << " top-level entities but the file holds "
                                                        << aNbRecords << " records; only its bodies are taken as top-level");
        aNbTops = 0;
    }
    int aCount = 0;
    for (EntityTable::Iterator anIt (myEntities); anIt.More(); anIt.Next()) {
        const opencascade::handle<ACISBase_Entity>& anEntity = anIt.Value();
        if (anEntity.IsNull()) {
            continue;
        }
        // With a count of 2 and the records body, lump, body, the first passes both tests but is
        // appended once, the lump passes by its position, and the last passes as a body.
        if (anEntity->IsKind (STANDARD_TYPE (ACISTopo_Body)) || (!isProE && aCount < aNbTops)) {
            myRoots.Append (anEntity);
        }
        ++aCount;
    }
}

// =======================================================================
// ObjectIterator
// =======================================================================

ACISBase_Model::ObjectIterator::ObjectIterator (const ACISBase_Model& theModel)
    : myModel (&theModel), myEntityPos (0), mySubTypes (theModel.mySubTypeByNumber), myInEntities (true)
{
    Settle();
}

// Moves on to the next non-null object, or to the end. The constructor and Next both finish here,
// so Value can be read without a null check whenever More is true.
void ACISBase_Model::ObjectIterator::Settle()
{
    if (myInEntities) {
        while (myEntityPos < myModel->myEntities.Length() && myModel->myEntities.Value (myEntityPos).IsNull()) {
            ++myEntityPos;
        }
        if (myEntityPos < myModel->myEntities.Length()) {
            return;
        }
        myInEntities = false;
    }
    while (mySubTypes.More() && mySubTypes.Value().IsNull()) {
        mySubTypes.Next();
    }
}

bool ACISBase_Model::ObjectIterator::More() const
{
    return myInEntities || mySubTypes.More();
}

void ACISBase_Model::ObjectIterator::Next()
{
    if (myInEntities) {
        ++myEntityPos;
    } else {
        mySubTypes.Next();
    }
    Settle();
}

opencascade::handle<ACISBase_ACISObject> ACISBase_Model::ObjectIterator::Value() const
{
    if (myInEntities) {
        // The count lives in the object itself, so a new handle made from the bare pointer shares
        // ownership with the table's handle.
        return opencascade::handle<ACISBase_ACISObject> (myModel->myEntities.Value (myEntityPos).get());
    }
    return opencascade::handle<ACISBase_ACISObject> (mySubTypes.Value().get());
}

} // namespace internal
} // namespace velto
