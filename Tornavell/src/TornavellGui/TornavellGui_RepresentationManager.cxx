/*
 * Maintains the list of representations a document can show, each row pairing a shown name with
 * the selector that finds the representation in the model. Rows arrive in two ways: Add() visits
 * the roots of an imported file and makes rows from what it detects, while addRepresentation()
 * makes a row first and leaves the mesh to a queued task. The rows, the current index and the
 * change signal belong together: most queries go through the index to a selector, and -1 stands
 * for no current row. Counts are filled in only on request, for the current row, by a visitor over
 * the whole model.
 */
#include <TornavellGui_RepresentationManager.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ComputeMeshTask.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_UIProxy.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_PluginMesher.hxx>
#include <TornavellLib_Settings.hxx>

#include <QCoreApplication>

#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_RepresentationCache.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_PluginCache.hxx>

namespace velto {

namespace {

// Stored in the model as part of the name, while Add() shows a translated word in its place. The
// selector must keep using the stored form, so the two names of a row can differ.
const char THE_TORNAVELLGUI_POLY_PREFIX[] = "VELTO_POLY_MESH";

Base_UTF16String TornavellGui_RepresentationManager_ToUTF16 (const QString& theText)
{
    // No length is passed, so this relies on utf16() giving a zero-terminated buffer.
    return Base_UTF16String (reinterpret_cast<const char16_t*> (theText.utf16()));
}

//! The kinds of representation the parts of a file carry. Unnamed polygonal
//! representations are named in the model here, numbered within their part,
//! so that a name selector finds them.
class TornavellGui_RepresentationsDetector : public ModelData_Model::CombinedElementVisitor
{
public:
    bool VisitEnter (const ModelData_SceneGraphElement&) override { return true; }

    void operator() (const ModelData_Part& thePart) override
    {
        // Restarts for each part, so the first unnamed mesh of every part gets the same name and
        // one name selector covers them all. Named meshes do not advance it: unnamed, "Fine",
        // unnamed become "VELTO_POLY_MESH 1", "Fine", "VELTO_POLY_MESH 2".
        int aCounter = 0;
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            ModelData_Representation aRep = anIt.Next();
            if (aRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
                // A flag is enough here, because the B-rep row is selected by mask and not by
                // name.
                myHasBRep = true;
                continue;
            }
            if (aRep.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
                continue;
            }
            QString aName = TornavellGui_Helper::ToQString (aRep.Name());
            if (aName.isEmpty()) {
                aName = QStringLiteral ("%1 %2").arg (QLatin1String (THE_TORNAVELLGUI_POLY_PREFIX)).arg (++aCounter);
                aRep.SetName (TornavellGui_RepresentationManager_ToUTF16 (aName));
            }
            // Parts often share a representation name; it is listed once, in the order first met,
            // which becomes the row order in Add().
            if (!myNames.contains (aName)) {
                myNames.append (aName);
            }
        }
    }

    QStringList myNames;
    bool        myHasBRep = false;
};

//! Adds up faces and triangles of the selected representation of every part
//! occurrence, without loading what is still to be loaded.
class TornavellGui_RepresentationCounter : public ModelData_Model::VoidElementVisitor,
                                           public ModelData_Part::RepresentationVisitor
{
public:
    explicit TornavellGui_RepresentationCounter (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
        : mySelector (theSelector)
    {}

    void operator() (const ModelData_Part& thePart) override
    {
        // The selected representation calls back into the overloads below according to its type,
        // so the counting happens there.
        if (thePart.Impl()) {
            thePart.Impl()->Representation (mySelector).Accept (*this);
        }
    }

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // Lifts the initial -1 to 0 as soon as a matching representation is met, even one not
        // loaded yet. A total of -1 therefore means that no B-rep was visited, and 0 that nothing
        // could be counted. With two loaded parts of 6 and 4 faces the value goes -1, 0, 6, 10.
        myFaces     = std::max (myFaces, 0);
        myTriangles = std::max (myTriangles, 0);
        if (IsLoaded (theRep)) {
            myFaces += TornavellLib_Helper::GetNumOfFaces (theRep);
            myTriangles += TornavellLib_Helper::GetNumOfTriangles (theRep);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        // Faces are left alone, so a purely polygonal count ends with myFaces still at -1.
        myTriangles = std::max (myTriangles, 0);
        if (IsLoaded (theRep)) {
            myTriangles += TornavellLib_Helper::GetNumOfTriangles (theRep);
        }
    }

    int myFaces     = -1;
    int myTriangles = -1;

private:
    static bool IsLoaded (const ModelData_Representation& theRep)
    {
        const auto* anImpl = static_cast<const internal::ModelData_RepresentationImpl*> (theRep.Impl());
        // Remaining providers mean data still to be loaded; asking such a representation for its
        // counts is avoided.
        return anImpl && !anImpl->HasProviders();
    }

    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
};

} // namespace

TornavellGui_RepresentationManager::TornavellGui_RepresentationManager (TornavellGui_Document* theDocument)
    : QAbstractListModel (theDocument),
      myCurrentIndex (-1),
      myComputedCounter (0)
{
    const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
    for (const QUuid& anId : aCache->myMeshers) {
        const auto aData = aCache->myObjectData.value (anId);
        // Ids without object data are left out, so a position in this list need not match the
        // position in myMeshers. That is why addRepresentation() looks the plug-in up by display
        // name.
        if (aData) {
            myAvailableMeshers.append (aData->myDisplayName);
        }
    }
    // Must stay at index 0: addRepresentation() treats that index as the built-in mesher and the
    // others as plug-ins.
    myAvailableMeshers.prepend (tr ("Visualization"));
}

TornavellGui_RepresentationManager::~TornavellGui_RepresentationManager()
{
    // The list holds plain pointers and owns them; a row is freed here or in
    // removeRepresentation().
    qDeleteAll (myRows);
}

int TornavellGui_RepresentationManager::rowCount (const QModelIndex& theParent) const
{
    // A flat list: rows have no children, so a valid parent gives 0.
    return theParent.isValid() ? 0 : myRows.size();
}

QVariant TornavellGui_RepresentationManager::data (const QModelIndex& theIndex, int theRole) const
{
    if (!theIndex.isValid() || theIndex.row() < 0 || theIndex.row() >= myRows.size()) {
        return QVariant();
    }
    const RepresentationInfo* aRow = myRows.at (theIndex.row());
    switch (theRole) {
        case NameRole:           return aRow->myName;
        case IsBRepRole:         return TornavellGui_Helper::IsBRepSelector (aRow->mySelector);
        case NumOfFacesRole:     return aRow->myNumOfFaces;
        case NumOfTrianglesRole: return aRow->myNumOfTriangles;
        default:                 return QVariant();
    }
}

QHash<int, QByteArray> TornavellGui_RepresentationManager::roleNames() const
{
    return { { NameRole, "name" }, { IsBRepRole, "isBrep" }, { NumOfFacesRole, "numOfFaces" },
             { NumOfTrianglesRole, "numOfTriangles" } };
}

void TornavellGui_RepresentationManager::setCurrentIndex (int theIndex)
{
    // An unchanged index emits nothing. removeRepresentation() has to allow for this when a
    // different row moves into the current position.
    if (theIndex == myCurrentIndex) {
        return;
    }
    // The index is stored without a range check; CurrentRepresentation() answers null for one
    // outside the rows.
    myCurrentIndex = theIndex;
    Q_EMIT currentRepresentationChanged (true);
}

TornavellGui_RepresentationManager::RepMode TornavellGui_RepresentationManager::CurrentRepresentation() const
{
    return myCurrentIndex >= 0 && myCurrentIndex < myRows.size() ? myRows.at (myCurrentIndex)->mySelector : RepMode();
}

TornavellGui_RepresentationManager::RepresentationType TornavellGui_RepresentationManager::currentRepresentationType() const
{
    const RepMode aMode = CurrentRepresentation();
    if (!aMode) {
        return Unknown;
    }
    return TornavellGui_Helper::IsBRepSelector (aMode) ? BRep : Poly;
}

bool TornavellGui_RepresentationManager::hasBRepRepresentaion() const
{
    for (const RepresentationInfo* aRow : myRows) {
        if (TornavellGui_Helper::IsBRepSelector (aRow->mySelector)) {
            return true;
        }
    }
    return false;
}

TornavellGui_RepresentationManager::RepMode TornavellGui_RepresentationManager::ExportPolyRepresentaion() const
{
    const RepMode aCurrent = CurrentRepresentation();
    if (aCurrent && !TornavellGui_Helper::IsBRepSelector (aCurrent)) {
        return aCurrent;
    }
    // Reached when the current row is a B-rep or there is none. With rows BRep, "Polygonal 1",
    // "Polygonal 2" and BRep current, the result is "Polygonal 1".
    for (const RepresentationInfo* aRow : myRows) {
        if (!TornavellGui_Helper::IsBRepSelector (aRow->mySelector)) {
            return aRow->mySelector;
        }
    }
    return RepMode();
}

void TornavellGui_RepresentationManager::AppendRow (RepresentationInfo* theRow)
{
    const int aRow = myRows.size();
    // First and last are both the old size, the position the new row will take, and must be
    // announced before the list changes.
    beginInsertRows (QModelIndex(), aRow, aRow);
    myRows.append (theRow);
    endInsertRows();
}

bool TornavellGui_RepresentationManager::Add (const std::shared_ptr<TornavellLib_FileData>& theFileData,
                                              const RepMode&                                theSelector)
{
    // Null file data leaves the detector empty, so no row is added, but the signal at the end is
    // still sent.
    TornavellGui_RepresentationsDetector aDetector;
    if (theFileData) {
        for (const ModelData_SceneGraphElement& aRoot : theFileData->myRoots) {
            aRoot.Accept (aDetector);
        }
    }
    const int anOldIndex = myCurrentIndex;
    // One B-rep row serves the whole document, however many files bring B-reps.
    if (aDetector.myHasBRep && !hasBRepRepresentaion()) {
        auto* aRow       = new RepresentationInfo();
        aRow->myName     = tr ("BRep");
        aRow->mySelector = std::make_shared<ModelData_RepresentationMaskSelector> (1);
        AppendRow (aRow);
        // The B-rep becomes current only if the import asked for it. Otherwise the choice is left
        // open for a polygonal row: a file with a B-rep and one mesh, imported with a polygonal
        // selector, ends with row 1 current.
        if (myCurrentIndex == -1 && TornavellGui_Helper::IsBRepSelector (theSelector)) {
            myCurrentIndex = myRows.size() - 1;
        }
    }
    // sizeof counts the terminating zero, hence the minus one: 16 - 1 = 15. Cutting 15 characters
    // from "VELTO_POLY_MESH 1" leaves " 1", shown as "Polygonal 1" when untranslated.
    const int aPrefixLength = static_cast<int> (sizeof (THE_TORNAVELLGUI_POLY_PREFIX)) - 1;
    for (const QString& aName : aDetector.myNames) {
        QString aShown = aName;
        if (aName.startsWith (QLatin1String (THE_TORNAVELLGUI_POLY_PREFIX))) {
            aShown = tr ("Polygonal") + aName.mid (aPrefixLength);
        }
        bool isThere = false;
        // Compared by shown name, so a second file that also has a "VELTO_POLY_MESH 1" reuses the
        // existing row, whose selector already matches that name.
        for (const RepresentationInfo* aRow : myRows) {
            isThere = isThere || aRow->myName == aShown;
        }
        if (isThere) {
            continue;
        }
        auto* aRow       = new RepresentationInfo();
        aRow->myName     = aShown;
        // Takes the model's name, not the shown one, which the model does not know.
        aRow->mySelector = std::make_shared<ModelData_RepresentationNameSelector> (
            TornavellGui_RepresentationManager_ToUTF16 (aName));
        AppendRow (aRow);
        if (myCurrentIndex == -1) {
            myCurrentIndex = myRows.size() - 1;
        }
    }
    // Covers a file with only a B-rep imported under another rep mode: no row was chosen above, so
    // the first is taken.
    if (myCurrentIndex == -1 && !myRows.isEmpty()) {
        myCurrentIndex = 0;
    }
    // Sent even when the index stays, because hasBRepRepresentaion notifies through this signal
    // too and new rows may have changed it.
    Q_EMIT currentRepresentationChanged (true);
    return myCurrentIndex != anOldIndex;
}

void TornavellGui_RepresentationManager::UpdateRepresentationInformation (const ModelData_Model& theModel)
{
    const RepMode aMode = CurrentRepresentation();
    // A non-null mode also proves that myCurrentIndex lies within myRows, which the at() below
    // needs.
    if (!aMode) {
        return;
    }
    TornavellGui_RepresentationCounter aCounter (aMode);
    // The counter has two visitor bases; the cast picks the one that walks the model's elements.
    theModel.Accept (static_cast<ModelData_Model::ElementVisitor&> (aCounter));
    RepresentationInfo* aRow    = myRows.at (myCurrentIndex);
    const QModelIndex   anIndex = index (myCurrentIndex);
    // Polygonal rows keep -1 as their face count.
    if (TornavellGui_Helper::IsBRepSelector (aMode)) {
        aRow->myNumOfFaces = aCounter.myFaces;
        Q_EMIT dataChanged (anIndex, anIndex, { NumOfFacesRole });
    }
    aRow->myNumOfTriangles = aCounter.myTriangles;
    Q_EMIT dataChanged (anIndex, anIndex, { NumOfTrianglesRole });
}

void TornavellGui_RepresentationManager::ResetRepresentationInformation (const RepMode& theSelector)
{
    for (int aRow = 0; aRow < myRows.size(); ++aRow) {
        // Compared by value, since the caller may hold another selector object for the same
        // representation. A null selector matches no row.
        if (theSelector && myRows.at (aRow)->mySelector->IsEqual (*theSelector)) {
            myRows.at (aRow)->myNumOfTriangles = -1;
            Q_EMIT dataChanged (index (aRow), index (aRow), { NumOfTrianglesRole });
        }
    }
}

void TornavellGui_RepresentationManager::AddComputationalRepresentation (const QString& theName)
{
    auto* aRow       = new RepresentationInfo();
    aRow->myName     = theName;
    aRow->mySelector = std::make_shared<ModelData_RepresentationNameSelector> (
        TornavellGui_RepresentationManager_ToUTF16 (theName));
    AppendRow (aRow);
    // Assigned directly, as setCurrentIndex() would emit with true and so ask for a redisplay.
    myCurrentIndex = myRows.size() - 1;
    // The new mesh is shown part by part as it is computed.
    Q_EMIT currentRepresentationChanged (false);
    Q_EMIT computationalRepresentationAdded();
}

void TornavellGui_RepresentationManager::addRepresentation (int theId)
{
    if (theId < 0 || theId >= myAvailableMeshers.size()) {
        return;
    }
    // Kept across calls, so numbers go on rising after a removal: if "Polygonal 2" was the last
    // one made and is removed, the next is "Polygonal 3".
    ++myComputedCounter;
    QString aName = tr ("Polygonal") + QLatin1Char (' ') + QString::number (myComputedCounter);
    for (const RepresentationInfo* aRow : myRows) {
        // Tested as a prefix because computed rows carry the mesher's name after the number, as in
        // "Polygonal 1 [Visualization]".
        while (aRow->myName.startsWith (aName)) {
            ++myComputedCounter;
            aName = tr ("Polygonal") + QLatin1Char (' ') + QString::number (myComputedCounter);
        }
    }
    aName += QStringLiteral (" [") + myAvailableMeshers.at (theId) + QLatin1Char (']');
    ModelAlgo_BRepMesher      aMesher;
    QString                   aLabel;
    TornavellGui_Application* anApp = TornavellGui_Application::Instance();
    if (theId == 0) {
        aMesher.Parameters() = TornavellLib_Settings::Instance()->VisualisationMesherParams();
        aLabel               = tr ("Visualization");
    } else {
        const std::shared_ptr<TornavellLib_PluginCache>& aCache = TornavellLib_PluginCache::DefaultCache();
        const QUuid anId = TornavellLib_Helper::FindGUID (aCache->myMeshers, myAvailableMeshers.at (theId));
        const auto  aMesherObject = std::dynamic_pointer_cast<TornavellLib_PluginMesher> (
            aCache->PluginObject (anId, TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
        // Null when the plug-in gave no object or one that is not a mesher. Returning from here,
        // before any row is added, leaves the list as it was.
        if (!aMesherObject) {
            if (anApp && anApp->UIProxy()) {
                const auto    aData     = aCache->myObjectData.value (anId);
                const QString aLocation = aData ? aCache->myLocations.value (aData->myPluginId) : QString();
                anApp->UIProxy()->ErrorMessage (QCoreApplication::applicationName(),
                                                tr ("Cannot load plugin with id %1 from the library %2").arg (anId.toString(), aLocation),
                                                QString());
            }
            // Gives the number back, so that the next attempt arrives at the same name.
            --myComputedCounter;
            return;
        }
        if (anApp) {
            aMesherObject->SetUIProxy (anApp->UIProxy());
        }
        aMesher.Parameters().ComputationalMeshAlgo() = aMesherObject->MeshAlgoFactory();
        aLabel                                       = aMesherObject->DisplayName();
    }
    // The row comes before the task, and both get the same name: the row's selector looks for
    // aName, so the mesh has to be stored under it to be found.
    AddComputationalRepresentation (aName);
    auto* aDocument = qobject_cast<TornavellGui_Document*> (parent());
    if (anApp && anApp->TaskManager() && aDocument) {
        anApp->TaskManager()->Append (std::make_shared<TornavellGui_ComputeMeshTask> (aDocument, aMesher, aLabel, aName));
    }
}

void TornavellGui_RepresentationManager::removeRepresentation (int theId)
{
    if (theId < 0 || theId >= myRows.size()) {
        return;
    }
    // Holds its own reference, since the row that shares the selector is deleted below.
    const RepMode aSelector = myRows.at (theId)->mySelector;
    if (auto* aDocument = qobject_cast<TornavellGui_Document*> (parent())) {
        if (aDocument->RepresentationCache()) {
            // The tree's shape items and their display objects go first, then the representation
            // in the model.
            aDocument->RepresentationCache()->RemoveRepresentation (aSelector);
        }
        if (aDocument->LibDocument()) {
            aDocument->LibDocument()->RemoveRepresentation (aSelector);
        }
    }
    beginRemoveRows (QModelIndex(), theId, theId);
    delete myRows.takeAt (theId);
    endRemoveRows();
    if (myRows.isEmpty()) {
        setCurrentIndex (-1);
    } else if (theId < myCurrentIndex) {
        // The current row moved up by one, so the index follows it: with row 2 current, removing
        // row 0 makes it 1 and the same representation stays current. Removing a row after the
        // current one needs no change.
        setCurrentIndex (myCurrentIndex - 1);
    } else if (theId == myCurrentIndex) {
        if (theId != 0) {
            setCurrentIndex (0);
        } else {
            // Index 0 now names a different row, but setCurrentIndex (0) would see no change and
            // stay silent, so the signal is sent directly.
            Q_EMIT currentRepresentationChanged (true);
        }
    }
    // Sent last, when the rows and the current index agree again.
    Q_EMIT representationRemoved();
}

} // namespace velto
