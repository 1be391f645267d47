#include <TornavellGui_ExportPanelModel.hxx>

namespace velto {

TornavellGui_ExportPanelModel::TornavellGui_ExportPanelModel (const QStringList& theFilterNames, const QString&,
                                                              QObject*           theParent)
    : QAbstractListModel (theParent),
      myFilterNames (theFilterNames),
      mySelectedFormatIndex (-1),
      myViewMode (ListViewMode)
{}

TornavellGui_ExportPanelModel::~TornavellGui_ExportPanelModel() = default;

int TornavellGui_ExportPanelModel::rowCount (const QModelIndex& theParent) const
{
    return theParent.isValid() ? 0 : myFilterNames.size();
}

QVariant TornavellGui_ExportPanelModel::data (const QModelIndex&, int) const
{
    return QVariant();
}

void TornavellGui_ExportPanelModel::setSelectedFormatIndex (int theIndex)
{
    if (theIndex == mySelectedFormatIndex) {
        return;
    }
    mySelectedFormatIndex = theIndex;
    Q_EMIT selectedFormatIndexChanged();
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
    if (mySelectedFormatIndex < 0 || mySelectedFormatIndex >= myFilterNames.size()) {
        return QStringList();
    }
    return QStringList (myFilterNames.at (mySelectedFormatIndex));
}

} // namespace velto
