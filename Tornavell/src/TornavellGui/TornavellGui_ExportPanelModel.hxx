#ifndef _TornavellGui_ExportPanelModel_HeaderFile
#define _TornavellGui_ExportPanelModel_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QStringList>

namespace velto {

//! The export panel's list of formats: one row per exporter file-dialog
//! filter, the selected format and the panel's view mode.
class VELTO_EXPORT TornavellGui_ExportPanelModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (ExportPanelViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    Q_PROPERTY (int selectedFormatIndex READ selectedFormatIndex WRITE setSelectedFormatIndex NOTIFY selectedFormatIndexChanged)

public:
    enum ExportPanelViewMode
    {
        ListViewMode = 0,
        GridViewMode = 1
    };
    Q_ENUM (ExportPanelViewMode)

    //! theSeparator stands between a format's name and its patterns in the
    //! filters (" files (").
    TornavellGui_ExportPanelModel (const QStringList& theFilterNames, const QString& theSeparator, QObject* theParent);
    ~TornavellGui_ExportPanelModel() override;

    int      rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant data (const QModelIndex& theIndex, int theRole) const override;

    //! -1 when none is selected; it indexes the filter names.
    int  selectedFormatIndex() const { return mySelectedFormatIndex; }
    void setSelectedFormatIndex (int theIndex);

    ExportPanelViewMode viewMode() const { return myViewMode; }
    void                setViewMode (ExportPanelViewMode theMode);

    //! The selected filter alone; empty without a selection.
    Q_INVOKABLE QStringList selectedFormatsFilterNames() const;

Q_SIGNALS:
    void viewModeChanged();
    void selectedFormatIndexChanged();

private:
    QStringList         myFilterNames;
    int                 mySelectedFormatIndex;
    ExportPanelViewMode myViewMode;
};

} // namespace velto

#endif
