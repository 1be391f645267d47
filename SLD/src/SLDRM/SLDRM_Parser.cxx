/*
 * Turns the XML streams of a storage into entities and tables of a document model. The component
 * tree is read first: one pass makes an entity for each known element, registers it by id and
 * queues the element, and a second pass has the drivers fill the queued ones. The path and name
 * replacements follow and go straight into the model. The driver table is shared by the whole
 * process and must be filled before the first parse, or no element finds its driver.
 */
#include <SLDRM_Parser.hxx>

#include <Base_Logger.hxx>
#include <SLDRM_EntityDriver.hxx>
#include <SLDRM_ParserContext.hxx>
#include <SLDRM_ParserHelper.hxx>
#include <SLDUtils_DataStorageHelper.hxx>
#include <SLDUtils_Storage.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

namespace {

typedef std::unordered_map<std::string, std::shared_ptr<SLDRM_BaseDriver> > SLDRM_ParserDriverTable;

// The table is built on the first call, so it does not depend on the order in which static objects
// are constructed.
SLDRM_ParserDriverTable& SLDRM_ParserDrivers()
{
    static SLDRM_ParserDriverTable THE_TABLE;
    return THE_TABLE;
}

} // namespace

// The address of the caller's unique_ptr is kept, not its ownership, so that pointer must outlive
// the parser.
SLDRM_Parser::SLDRM_Parser (const std::shared_ptr<SLDBase_Model>& theModel, const std::unique_ptr<SLDUtils_Storage>* theStorage)
    : myModel (theModel), myStorage (theStorage)
{}

// emplace keeps an entry that exists, so a repeated call does not replace a driver.
void SLDRM_Parser::FillDrivers()
{
    SLDRM_ParserDriverTable& aTable = SLDRM_ParserDrivers();
    aTable.emplace ("swFile", std::make_shared<SLDRM_EntityDriver<SLDSchema_File> >());
    aTable.emplace ("swModel", std::make_shared<SLDRM_EntityDriver<SLDSchema_Model> >());
    aTable.emplace ("swReference", std::make_shared<SLDRM_EntityDriver<SLDSchema_Reference> >());
}

std::shared_ptr<SLDRM_BaseDriver> SLDRM_Parser::GetDriver (const std::string& theName)
{
    const SLDRM_ParserDriverTable&                aTable  = SLDRM_ParserDrivers();
    const SLDRM_ParserDriverTable::const_iterator aDriver = aTable.find (theName);
    return aDriver == aTable.end() ? std::shared_ptr<SLDRM_BaseDriver>() : aDriver->second;
}

bool SLDRM_Parser::Parse()
{
    if (!myModel || !myStorage) {
        return false;
    }
    const SLDUtils_BytesOwner aTree = SLDUtils_DataStorageHelper::GetProductStructure (*myStorage);
    if (aTree.IsEmpty()) {
        return false;
    }
    // The result is held until the end so that a tree that cannot be read does not stop the
    // replacements; an exception from here does.
    const bool isRead        = ParseProductStructure (*aTree.GetStream());
    myModel->PathReplaces()  = SLDRM_ParserHelper::GetPathReplaces (*myStorage);
    const SLDUtils_BytesOwner aNames = SLDUtils_DataStorageHelper::GetNameReplaces (*myStorage);
    if (!aNames.IsEmpty()) {
        ParseNameReplaces (*aNames.GetStream());
    }
    return isRead;
}

// A model 5 may hold reference 7, whose swModelRef names a model 9 further down. The first pass
// registers 5, 7 and 9; the second then finds 9 while filling 7.
bool SLDRM_Parser::ParseProductStructure (std::istream& theXml)
{
    // The queue holds pointers into this tree, so it must stay alive and unchanged until the
    // second pass ends.
    SLDRM_Tree aDocument;
    if (!SLDRM_ParserHelper::ReadXml (theXml, aDocument, "component tree")) {
        return false;
    }
    const SLDRM_Tree& aRoot = SLDRM_ParserHelper::Child (aDocument, "swSolidWorks");
    bool              isOk  = true;
    QueueType         aQueue;
    for (const SLDRM_Tree::value_type& aChild : aRoot) {
        if (aChild.first == "swHeader") {
            isOk = isOk && ParseHeader (aChild.second, aQueue);
        } else if (aChild.first == "swModelList") {
            isOk = isOk && ParseModels (aChild.second, aQueue);
        } else if (aChild.first == "swConfigurationList") {
            // Only the id is stored, so the root model need not be registered yet; it is 0 when no
            // configuration is marked most recent.
            myModel->SetRootId (SLDRM_ParserHelper::FindMostRecentItem (aChild.second, "swModelRef"));
        }
    }
    // Every entity is registered: links resolve whatever the order.
    const SLDRM_ParserContext aContext (myModel);
    for (const LazyData& anElement : aQueue) {
        const boost::intrusive_ptr<SLDSchema_BaseEntity> anEntity = aContext.GetEntity (anElement.myId);
        if (anEntity) {
            // The driver comes from the element but the entity from the id: if an earlier element
            // of another kind took the id, the driver's cast fails and nothing is written.
            anElement.myDriver->Paste (*anElement.myElement, anEntity, aContext);
        }
    }
    return true;
}

bool SLDRM_Parser::ParseHeader (const SLDRM_Tree& theHeader, QueueType& theQueue)
{
    // The count only tells an empty list from a filled one; it is not compared with the children
    // found.
    if (SLDRM_ParserHelper::Unsigned (theHeader, "swObjCount") == 0) {
        return false;
    }
    for (const SLDRM_Tree::value_type& aChild : theHeader) {
        if (aChild.first == "swFile") {
            ParseEntity ("swFile", aChild.second, theQueue);
        }
    }
    return true;
}

bool SLDRM_Parser::ParseModels (const SLDRM_Tree& theModelList, QueueType& theQueue)
{
    if (SLDRM_ParserHelper::Unsigned (theModelList, "swObjCount") == 0) {
        return false;
    }
    bool isOk = true;
    for (const SLDRM_Tree::value_type& aModel : theModelList) {
        if (aModel.first != "swModel") {
            continue;
        }
        isOk = isOk && ParseEntity ("swModel", aModel.second, theQueue);
        // References are nested in the model that places them, yet get their own entity and queue
        // entry, after that of the model.
        for (const SLDRM_Tree::value_type& aChild : aModel.second) {
            if (aChild.first == "swReference") {
                ParseEntity ("swReference", aChild.second, theQueue);
            }
        }
    }
    return isOk;
}

bool SLDRM_Parser::ParseEntity (const std::string& theName, const SLDRM_Tree& theElement, QueueType& theQueue)
{
    const std::shared_ptr<SLDRM_BaseDriver> aDriver = GetDriver (theName);
    if (!aDriver) {
        VELTO_LOG_DEBUG ("Driver not found: " << theName.c_str());
        return false;
    }
    const boost::intrusive_ptr<SLDSchema_BaseEntity> anEntity = aDriver->NewEmpty();
    const unsigned long                              anId     = SLDRM_ParserHelper::Unsigned (theElement, "id");
    // An id taken before keeps its first entity; id 0 names nothing.
    if (anId != 0) {
        myModel->Register (anId, anEntity);
    }
    // An element with id 0 is queued as well, but its entity was not registered and ends with this
    // call, so there is nothing to fill later.
    theQueue.push_back (LazyData { &theElement, anId, aDriver });
    return true;
}

void SLDRM_Parser::ParseNameReplaces (std::istream& theXml)
{
    SLDRM_Tree aDocument;
    SLDRM_ParserHelper::ReadXml (theXml, aDocument, "instance name list");
    // The names are gathered apart and moved in at the end, so a bad entry that throws leaves the
    // model's table as it was.
    SLDBase_Model::NameReplaceMap aNames;
    for (const SLDRM_Tree::value_type& aChild : SLDRM_ParserHelper::Child (aDocument, "Keywords")) {
        if (aChild.first == "Reference") {
            const unsigned long anId = SLDRM_ParserHelper::Unsigned (aChild.second, "id");
            // The first name given for an id is kept.
            aNames.emplace (anId, SLDRM_ParserHelper::Text (aChild.second, "Name"));
        }
    }
    myModel->NameReplaces() = std::move (aNames);
}

} // namespace internal
} // namespace velto
