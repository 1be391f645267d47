/*
 * Serves a list with one row per kind of body or polygonal set, where each row's box sums up the
 * visibility of the shapes of that kind and switches them together. Update counts the tree's
 * shapes by row and state, onItemStateChanged moves a single shape from one counter to another,
 * and the row's state and enabling are derived from these counters. Ticking a row goes the other
 * way: it sets the shapes and emits the tree model's signal, leaving the counters alone. A mode
 * flag, taken from the shapes met, selects the four body rows or the three polygonal ones.
 */
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>

#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>


namespace velto {

namespace {

// The larger of the two row counts. Counters exist for this many rows in both modes, so a change
// of mode needs no new ones.
constexpr int THE_BodyFilterRows = 4;

// A null set gets -1, which matches no type, and so falls into row 0 with the triangle sets.
int BodyFilterPolyKind (const ModelData_PolyVertexSet& theSet)
{
    const int aType = theSet.IsNull() ? -1 : theSet.TypeId();
    if (aType == ModelData_PolyLineSet::GetTypeId()) {
        return 1;
    }
    if (aType == ModelData_PolyPointSet::GetTypeId()) {
        return 2;
    }
    return 0;
}

// The row of a shape and whether it is a body (1), a polygonal set (0) or
// neither (-1).
int BodyFilterRow (const TornavellGui_TreeViewShapeItem* theItem, int& theIsBody)
{
    if (const auto* aBody = dynamic_cast<const TornavellGui_TreeViewBodyItem*> (theItem)) {
        theIsBody = 1;
        // Body types count from 1 and rows from 0: type 1 gives row 0, type 4 gives row 3. Type 0
        // gives -1, which is why the callers test the range before they index.
        return static_cast<int> (aBody->Body().BodyType()) - 1;
    }
    if (const auto* aPoly = dynamic_cast<const TornavellGui_TreeViewPolyItem*> (theItem)) {
        theIsBody = 0;
        return BodyFilterPolyKind (aPoly->VertexSet());
    }
    theIsBody = -1;
    return 0;
}

} // namespace

TornavellGui_DesktopTreeViewBodyFilter::TornavellGui_DesktopTreeViewBodyFilter (TornavellGui_DesktopTreeViewModel* theModel)
    : QAbstractListModel (theModel),
      myIsBRepMode (true)
{
    Reset();
}

TornavellGui_DesktopTreeViewBodyFilter::~TornavellGui_DesktopTreeViewBodyFilter() = default;

TornavellGui_DesktopTreeViewModel* TornavellGui_DesktopTreeViewBodyFilter::TreeModel() const
{
    // The cast holds because the constructor makes the tree model the parent; giving this object
    // another parent would break it.
    return static_cast<TornavellGui_DesktopTreeViewModel*> (QObject::parent());
}

int TornavellGui_DesktopTreeViewBodyFilter::rowCount (const QModelIndex& theParent) const
{
    // A flat list: a valid parent is one of the rows, and rows have no children.
    if (theParent.isValid()) {
        return 0;
    }
    return myIsBRepMode ? 4 : 3;
}

QHash<int, QByteArray> TornavellGui_DesktopTreeViewBodyFilter::roleNames() const
{
    return { { IconPathRole, "iconPath" }, { LabelRole, "label" }, { ItemStateRole, "itemState" },
             { ItemEnabledRole, "itemEnabled" } };
}

QVariant TornavellGui_DesktopTreeViewBodyFilter::data (const QModelIndex& theIndex, int theRole) const
{
    const int aRow = theIndex.row();
    if (!theIndex.isValid() || aRow < 0 || aRow >= THE_BodyFilterRows) {
        return QVariant();
    }
    switch (theRole) {
        case IconPathRole: return GetIconPath (aRow);
        case LabelRole: return GetItemTitle (aRow);
        case ItemStateRole: return GetItemState (aRow);
        case ItemEnabledRole: return GetItemEnabled (aRow);
        default: break;
    }
    return QVariant();
}

bool TornavellGui_DesktopTreeViewBodyFilter::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    if (!theIndex.isValid() || theIndex.row() < 0 || theIndex.row() >= rowCount() || theRole != ItemStateRole) {
        return false;
    }
    // Only Loading means show, as a ticked shape starts by loading; any other value, Checked
    // included, hides the row's shapes.
    ChangeShapeItemVisibility (theIndex.row(), theValue.toInt() == UZBase_TreeViewModelItem::Loading);
    return true;
}

// Also creates the entries, as operator[] inserts a missing row. After the constructor's call, the
// lookups for rows 0 to 3 find their counters.
void TornavellGui_DesktopTreeViewBodyFilter::Reset()
{
    for (int aRow = 0; aRow < THE_BodyFilterRows; ++aRow) {
        myCounters[aRow].fill (0);
    }
}

void TornavellGui_DesktopTreeViewBodyFilter::Update()
{
    Reset();
    const bool aWasBRep = myIsBRepMode;
    TornavellGui_DesktopTreeViewModel* aModel = TreeModel();
    if (aModel) {
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (aModel->RootItem(), [this] (TornavellGui_TreeViewShapeItem* theShape) {
            int       anIsBody = -1;
            const int aRow     = BodyFilterRow (theShape, anIsBody);
            // The last body or polygonal set met decides the mode; a tree with neither keeps the
            // earlier one.
            if (anIsBody >= 0) {
                myIsBRepMode = anIsBody == 1;
            }
            if (aRow >= 0 && aRow < THE_BodyFilterRows) {
                // The state's number is the index: 0 checked, 1 unchecked, 2 partially checked, 3
                // loading.
                ++myCounters[aRow][static_cast<size_t> (theShape->state())];
            }
        });
    }
    if (aWasBRep != myIsBRepMode) {
        beginResetModel();
        endResetModel();
    }
}

void TornavellGui_DesktopTreeViewBodyFilter::onItemStateChanged (TornavellGui_TreeViewShapeItem*      theItem,
                                                                 UZBase_TreeViewModelItem::ItemStates theState)
{
    // A state outside these four would index past the row's array of counters.
    if (!theItem || theState < UZBase_TreeViewModelItem::Checked || theState > UZBase_TreeViewModelItem::Loading) {
        return;
    }
    int       anIsBody = -1;
    const int aRow     = BodyFilterRow (theItem, anIsBody);
    // The row count, titles and icons depend on the flag, so it changes between the begin and end
    // of a model reset.
    if (anIsBody >= 0 && myIsBRepMode != (anIsBody == 1)) {
        beginResetModel();
        myIsBRepMode = anIsBody == 1;
        endResetModel();
    }
    // A null body has no type and so no row.
    if (aRow < 0 || aRow >= THE_BodyFilterRows) {
        return;
    }
    // Taken before the counters change, to find out below whether the row's box changes at all.
    const int                aBefore  = GetItemState (aRow);
    std::array<unsigned, 4>& aCounts = myCounters[aRow];
    // The old state is read from the item and the new one comes as the argument, so this must run
    // before the item takes the new state. Otherwise the same counter would go down and up again.
    unsigned&                anOld    = aCounts[static_cast<size_t> (theItem->state())];
    // The counters are unsigned, and a shape added since the last Update was not counted; without
    // the test, 0 would wrap to a huge number.
    if (anOld > 0) {
        --anOld;
    }
    ++aCounts[static_cast<size_t> (theState)];
    QVector<int> aRoles { ItemEnabledRole };
    // With two checked shapes the counters are 2, 0, 0, 0. Unchecking one gives 1, 1, 0, 0, so the
    // row goes from checked to partially checked and the state role is sent too.
    if (GetItemState (aRow) != aBefore) {
        aRoles.append (ItemStateRole);
    }
    const QModelIndex anIndex = index (aRow, 0);
    Q_EMIT dataChanged (anIndex, anIndex, aRoles);
}

void TornavellGui_DesktopTreeViewBodyFilter::ChangeShapeItemVisibility (int theRow, bool theIsVisible)
{
    TornavellGui_DesktopTreeViewModel* aModel = TreeModel();
    if (!aModel) {
        return;
    }
    // The shapes are collected first, so the walk is over before setState and the signal's
    // handlers can change the tree.
    std::vector<TornavellGui_TreeViewShapeItem*> anItems;
    TornavellGui_TreeViewModelHelper::ForEachShapeItem (aModel->RootItem(), [&] (TornavellGui_TreeViewShapeItem* theShape) {
        int       anIsBody = -1;
        const int aRow     = BodyFilterRow (theShape, anIsBody);
        // Shapes that are neither a body nor a polygonal set also report row 0; this test keeps
        // them out.
        if (anIsBody >= 0 && aRow == theRow) {
            anItems.push_back (theShape);
        }
    });
    // Each item goes as if its own box were ticked, so the document shows
    // or hides it as it does on a click.
    const UZBase_TreeViewModelItem::ItemStates aState =
        theIsVisible ? UZBase_TreeViewModelItem::Loading : UZBase_TreeViewModelItem::Unchecked;
    for (TornavellGui_TreeViewShapeItem* anItem : anItems) {
        anItem->setState (aState, true);
        Q_EMIT aModel->stateChangedByUI (anItem);
    }
}

QString TornavellGui_DesktopTreeViewBodyFilter::GetIconPath (int theRow) const
{
    // The order is that of the rows given by BodyFilterRow and BodyFilterPolyKind, and the titles
    // below follow it too, so a new kind has to take the same place in all of them.
    static const char* const THE_BRepIcons[] = { "vertex", "wireframe", "shell", "solid" };
    static const char* const THE_PolyIcons[] = { "triangleset", "lineset", "pointset" };
    const QString            aTemplate      = QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-%1");
    if (myIsBRepMode && theRow >= 0 && theRow < 4) {
        return aTemplate.arg (QLatin1String (THE_BRepIcons[theRow]));
    }
    if (!myIsBRepMode && theRow >= 0 && theRow < 3) {
        return aTemplate.arg (QLatin1String (THE_PolyIcons[theRow])) + QStringLiteral ("/#808080");
    }
    return aTemplate;
}

QString TornavellGui_DesktopTreeViewBodyFilter::GetItemTitle (int theRow) const
{
    static const char* const THE_BRepTitles[] = { "Acorn body", "Wireframe body", "Sheet body", "Solid body" };
    static const char* const THE_PolyTitles[] = { "Triangle Set", "Line Set", "Point Set" };
    if (myIsBRepMode && theRow >= 0 && theRow < 4) {
        return QString::fromLatin1 (THE_BRepTitles[theRow]);
    }
    if (!myIsBRepMode && theRow >= 0 && theRow < 3) {
        return QString::fromLatin1 (THE_PolyTitles[theRow]);
    }
    return QString();
}

// Sums up a row in one state, the first matching rule winning. Counters 3, 2, 0, 1 give loading,
// 3, 2, 0, 0 partially checked, 0, 2, 0, 0 unchecked and 3, 0, 0, 0 checked. A row without shapes
// also gives checked, but GetItemEnabled is false for it.
int TornavellGui_DesktopTreeViewBodyFilter::GetItemState (int theRow) const
{
    const auto anIt = myCounters.constFind (theRow);
    if (anIt == myCounters.constEnd()) {
        return UZBase_TreeViewModelItem::Checked;
    }
    const std::array<unsigned, 4>& aCounts = anIt.value();
    // A single loading shape outweighs all the others, so the row shows loading until the last one
    // is done.
    if (aCounts[3] > 0) {
        return UZBase_TreeViewModelItem::Loading;
    }
    if (aCounts[0] == 0 && aCounts[1] > 0) {
        return UZBase_TreeViewModelItem::Unchecked;
    }
    if ((aCounts[0] > 0 && aCounts[1] > 0) || (aCounts[0] == 0 && aCounts[1] == 0 && aCounts[2] > 0)) {
        return UZBase_TreeViewModelItem::PartiallyChecked;
    }
    return UZBase_TreeViewModelItem::Checked;
}

bool TornavellGui_DesktopTreeViewBodyFilter::GetItemEnabled (int theRow) const
{
    const auto anIt = myCounters.constFind (theRow);
    if (anIt == myCounters.constEnd()) {
        return false;
    }
    // One shape in any state is enough, so a row whose shapes are all hidden can still be ticked.
    for (unsigned aCount : anIt.value()) {
        if (aCount > 0) {
            return true;
        }
    }
    return false;
}

} // namespace velto
