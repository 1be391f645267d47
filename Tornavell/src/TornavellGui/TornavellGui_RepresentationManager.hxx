#ifndef _TornavellGui_RepresentationManager_HeaderFile
#define _TornavellGui_RepresentationManager_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace velto {

class ModelData_Model;
class ModelData_RepresentationSelector;
class TornavellGui_Document;
struct TornavellLib_FileData;

//! The representations the open document offers (its B-rep and its named
//! polygonal ones), the current one, and their face and triangle counts, as
//! the list of the representation panel.
class VELTO_EXPORT TornavellGui_RepresentationManager : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY (bool hasBRepRepresentaion READ hasBRepRepresentaion NOTIFY currentRepresentationChanged)
    Q_PROPERTY (RepresentationType currentRepresentationType READ currentRepresentationType NOTIFY currentRepresentationChanged)
    Q_PROPERTY (QStringList availableMeshers MEMBER myAvailableMeshers NOTIFY availableMeshersChanged)
    Q_PROPERTY (int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentRepresentationChanged)

public:
    enum RepresentationType
    {
        Unknown = 0,
        BRep    = 1,
        Poly    = 2
    };
    Q_ENUM (RepresentationType)

    enum Roles
    {
        NameRole           = Qt::UserRole + 1,
        IsBRepRole         = Qt::UserRole + 2,
        NumOfFacesRole     = Qt::UserRole + 3,
        NumOfTrianglesRole = Qt::UserRole + 4
    };

    typedef std::shared_ptr<ModelData_RepresentationSelector> RepMode;

    struct RepresentationInfo
    {
        QString myName;
        RepMode mySelector;
        int     myNumOfFaces     = -1; //!< -1: not yet counted
        int     myNumOfTriangles = -1;
    };

    explicit TornavellGui_RepresentationManager (TornavellGui_Document* theDocument);
    ~TornavellGui_RepresentationManager() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int  currentIndex() const { return myCurrentIndex; }
    void setCurrentIndex (int theIndex);

    //! The current row's rep mode; null without a current row.
    RepMode            CurrentRepresentation() const;
    RepresentationType currentRepresentationType() const;
    bool               hasBRepRepresentaion() const;
    //! The polygonal rep mode for writers that need polygons: the current
    //! one, else the first polygonal row; null when there is none.
    RepMode ExportPolyRepresentaion() const;

    //! Rows for the representations of a newly added file; theSelector is the
    //! rep mode the import asked for. Whether the current row changed.
    bool Add (const std::shared_ptr<TornavellLib_FileData>& theFileData, const RepMode& theSelector);
    //! Counts faces and triangles of the current rep mode over the model;
    //! representations still to be loaded count nothing.
    void UpdateRepresentationInformation (const ModelData_Model& theModel);
    //! The triangles of that rep mode are to be counted again.
    void ResetRepresentationInformation (const RepMode& theSelector);
    //! A row for a polygonal representation about to be computed, made
    //! current without asking for a redisplay.
    void AddComputationalRepresentation (const QString& theName);

    //! A row for a new polygonal representation computed by the mesher of
    //! that index of availableMeshers, made current; the mesh follows in a
    //! task. An index outside the list, or a mesher plug-in that does not
    //! load, adds nothing.
    Q_INVOKABLE void addRepresentation (int theId);
    //! Drops the row, its objects and the representation in the model.
    Q_INVOKABLE void removeRepresentation (int theId);

    const QList<RepresentationInfo*>& Rows() const { return myRows; }

Q_SIGNALS:
    void currentRepresentationChanged (bool theNeedDisplay = true);
    void availableMeshersChanged();
    void computationalRepresentationAdded();
    void representationRemoved();

private:
    void AppendRow (RepresentationInfo* theRow);

private:
    QList<RepresentationInfo*> myRows;
    QStringList                myAvailableMeshers;
    int                        myCurrentIndex;
    int                        myComputedCounter;
};

} // namespace velto

#endif
