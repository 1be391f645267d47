#ifndef _TornavellGui_ExportPanelModel_HeaderFile
#define _TornavellGui_ExportPanelModel_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace velto {

//! The export panel's list of formats: one row per exporter file-dialog
//! filter (a tile with a short text, or a line with the format's long
//! name), the selected format and the panel's view mode.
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

    enum Roles
    {
        FullNameRole = Qt::UserRole + 1,
        IconTextRole,
        SelectedRole
    };

    //! One format.
    class VELTO_EXPORT ExportPanelModelItem
    {
    public:
        explicit ExportPanelModelItem (const QString& theFilterName)
            : myFilterName (theFilterName),
              myFullName (theFilterName),
              myIsSelected (false)
        {}

        const QString& FilterName() const { return myFilterName; }
        //! The long name with the filter's patterns: "Stereolithography (*.stl)".
        QString        FullName() const;
        void           SetFullName (const QString& theName) { myFullName = theName; }
        const QString& IconText() const { return myIconText; }
        void           SetIconText (const QString& theText) { myIconText = theText; }
        bool           Selected() const { return myIsSelected; }
        void           SetSelected (bool theIsSelected) { myIsSelected = theIsSelected; }

    private:
        QString myFilterName;
        QString myFullName;
        QString myIconText;
        bool    myIsSelected;
    };

    //! theSeparator stands between a format's name and its patterns in the
    //! filters (" files (").
    TornavellGui_ExportPanelModel (const QStringList& theFilterNames, const QString& theSeparator, QObject* theParent);
    ~TornavellGui_ExportPanelModel() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    //! Only the selected flag; a row made selected takes the selection over
    //! without a signal (the view drives its own current row).
    bool                   setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole) override;
    QHash<int, QByteArray> roleNames() const override;

    //! -1 when none is selected; it indexes the filter names.
    int  selectedFormatIndex() const { return mySelectedFormatIndex; }
    void setSelectedFormatIndex (int theIndex);

    ExportPanelViewMode viewMode() const { return myViewMode; }
    void                setViewMode (ExportPanelViewMode theMode);

    //! The selected filter alone; empty without a selection.
    Q_INVOKABLE QStringList selectedFormatsFilterNames() const;
    //! The selected exporter's name (the filter up to the separator).
    Q_INVOKABLE QString selectedFormatExporterName() const;

    const std::vector<ExportPanelModelItem>& Items() const { return myItems; }

Q_SIGNALS:
    void viewModeChanged();
    void selectedFormatIndexChanged();

private:
    //! The chosen row is theIndex (-1: none), its rows' change announced.
    void MoveSelection (int theIndex);

private:
    std::vector<ExportPanelModelItem> myItems;
    int                               mySelectedFormatIndex;
    ExportPanelViewMode               myViewMode;
};

} // namespace velto

#endif
