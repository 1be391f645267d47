/*
 * Turns the exporters' file-dialog filters into list rows and keeps at most one of them selected.
 * The constructor splits each filter at the separator, looks the leading name up in a fixed table
 * and stores a long name and a tile text in the row. Selection changes, from the view or from the
 * property, pass through MoveSelection, which keeps the index and the rows' flags in step. The
 * chosen filter, or its leading name, is then read back through the index.
 */
#include <TornavellGui_ExportPanelModel.hxx>

namespace velto {

namespace {

//! Shared by every model: the filters of one program are built one way.
QString THE_TornavellGui_ExportPanelModel_Separator;

struct TornavellGui_ExportPanelModel_Format
{
    // Compared letter for letter, case included, with the filter's text in front of the separator.
    const char* myName;
    const char* myFullName; //!< null: the name
    const char* myIconText;
};

const TornavellGui_ExportPanelModel_Format THE_TornavellGui_ExportPanelModel_Formats[] = {
    { "ACIS", nullptr, "ACIS" },
    { "BRep", "Boundary representation", "BRep" },
    { "CAD Tornavell native", nullptr, "XML" },
    { "IGES", "Initial Graphics Exchange Specification", "IGES" },
    { "GLTF", "GL Transmission Format", "GLTF" },
    { "JT", "Jupiter Tessellation", "JT" },
    { "OBJ", "Wavefront OBJ", "OBJ" },
    { "Parasolid", nullptr, "Para" },
    { "Rhino", nullptr, "Rhino" },
    { "STEP", nullptr, "STEP" },
    { "STL", "Stereolithography", "STL" },
    { "VRML", "Virtual Reality Modeling Language", "VRML" },
    { "X3D", nullptr, "X3D" },
    { "FBX", "Filmbox", "FBX" },
    { "DXF", "Drawing eXchange Format", "DXF" },
    { "Collada", nullptr, "Collada" },
    { "Image", nullptr, "Image" },
};

} // namespace

QString TornavellGui_ExportPanelModel::ExportPanelModelItem::FullName() const
{
    // With the separator " files (" the filter "STL files (*.stl)" splits into "STL" and "*.stl)".
    // The closing bracket comes with the patterns, so only the opening one is added here.
    const QStringList aParts = myFilterName.split (THE_TornavellGui_ExportPanelModel_Separator);
    return myFullName + QStringLiteral (" (") + aParts.value (1);
}

TornavellGui_ExportPanelModel::TornavellGui_ExportPanelModel (const QStringList& theFilterNames, const QString& theSeparator,
                                                              QObject* theParent)
    : QAbstractListModel (theParent),
      mySelectedFormatIndex (-1),
      myViewMode (ListViewMode)
{
    // Kept beyond the constructor: FullName and selectedFormatExporterName split by it later.
    THE_TornavellGui_ExportPanelModel_Separator = theSeparator;
    for (const QString& aFilter : theFilterNames) {
        ExportPanelModelItem anItem (aFilter);
        const QString        aName = aFilter.split (theSeparator).value (0);
        anItem.SetFullName (aName);
        // Stays for a filter whose name the table does not hold; its long name is then the leading
        // name.
        anItem.SetIconText (QStringLiteral ("Undef"));
        for (const TornavellGui_ExportPanelModel_Format& aFormat : THE_TornavellGui_ExportPanelModel_Formats) {
            if (aName == QLatin1String (aFormat.myName)) {
                if (aFormat.myFullName) {
                    anItem.SetFullName (QString::fromLatin1 (aFormat.myFullName));
                }
                anItem.SetIconText (QString::fromLatin1 (aFormat.myIconText));
                break;
            }
        }
        myItems.push_back (anItem);
    }
}

TornavellGui_ExportPanelModel::~TornavellGui_ExportPanelModel() = default;

int TornavellGui_ExportPanelModel::rowCount (const QModelIndex& theParent) const
{
    return theParent.isValid() ? 0 : static_cast<int> (myItems.size());
}

QVariant TornavellGui_ExportPanelModel::data (const QModelIndex& theIndex, int theRole) const
{
    if (!theIndex.isValid() || theIndex.row() >= rowCount()) {
        return QVariant();
    }
    const ExportPanelModelItem& anItem = myItems[static_cast<size_t> (theIndex.row())];
    switch (theRole) {
        case FullNameRole: return anItem.FullName();
        case IconTextRole: return anItem.IconText();
        case SelectedRole: return anItem.Selected();
        default: return QVariant();
    }
}

bool TornavellGui_ExportPanelModel::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    if (!theIndex.isValid() || theIndex.row() >= rowCount() || theRole != SelectedRole) {
        return false;
    }
    // Selecting row 3 while row 1 is chosen clears 1 and marks 3. Clearing a row that is not the
    // chosen one changes nothing and still returns true.
    if (theValue.toBool()) {
        MoveSelection (theIndex.row());
    } else if (theIndex.row() == mySelectedFormatIndex) {
        MoveSelection (-1);
    }
    return true;
}

QHash<int, QByteArray> TornavellGui_ExportPanelModel::roleNames() const
{
    return { { FullNameRole, "fullName" }, { IconTextRole, "iconText" }, { SelectedRole, "selected" } };
}

void TornavellGui_ExportPanelModel::setSelectedFormatIndex (int theIndex)
{
    if (theIndex == mySelectedFormatIndex) {
        return;
    }
    // The rows are marked before the signal, so a slot that reads them finds the new selection.
    // The index is stored as given: one outside the rows marks nothing, and the getters for the
    // selected filter then return empty.
    MoveSelection (theIndex);
    Q_EMIT selectedFormatIndexChanged();
}

void TornavellGui_ExportPanelModel::MoveSelection (int theIndex)
{
    // The rows tell the view their change: the chosen format is marked
    // (the rows kept their old look).
    const auto aMark = [this] (int theRow, bool isSelected) {
        if (theRow >= 0 && theRow < rowCount()) {
            myItems[static_cast<size_t> (theRow)].SetSelected (isSelected);
            const QModelIndex aRow = index (theRow, 0);
            Q_EMIT dataChanged (aRow, aRow, { SelectedRole });
        }
    };
    // The index is stored before any row announces its change, so a view that reads it from
    // dataChanged gets the new value. Choosing the same row again skips the clearing, which spares
    // a change to false and back.
    const int anOld       = mySelectedFormatIndex;
    mySelectedFormatIndex = theIndex;
    if (anOld != theIndex) {
        aMark (anOld, false);
    }
    aMark (theIndex, true);
}

void TornavellGui_ExportPanelModel::setViewMode (ExportPanelViewMode theMode)
{
    if (theMode != myViewMode) {
        myViewMode = theMode;
        Q_EMIT viewModeChanged();
    }
}

QStringList TornavellGui_ExportPanelModel::selectedFormatsFilterNames() const
{
    if (mySelectedFormatIndex < 0 || mySelectedFormatIndex >= rowCount()) {
        return QStringList();
    }
    return QStringList (myItems[static_cast<size_t> (mySelectedFormatIndex)].FilterName());
}

QString TornavellGui_ExportPanelModel::selectedFormatExporterName() const
{
    if (mySelectedFormatIndex < 0 || mySelectedFormatIndex >= rowCount()) {
        return QString();
    }
    return myItems[static_cast<size_t> (mySelectedFormatIndex)].FilterName().split (THE_TornavellGui_ExportPanelModel_Separator).value (0);
}

} // namespace velto
