#ifndef _TornavellGui_PropertiesManager_HeaderFile
#define _TornavellGui_PropertiesManager_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <TornavellLib_Helper.hxx>

#include <oneapi/tbb/spin_mutex.h>

#include <QAbstractItemModel>
#include <QEvent>
#include <QString>

#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace velto {

class ModelData_Appearance;
class ModelData_RepresentationSelector;
class TornavellGui_Document;
namespace internal {
class ModelData_AppearanceRepository;
}
class TornavellGui_TreeViewPropertyProvidedItem;

//! The properties panel's model of the selection: a fixed two-level tree of
//! name, appearance, box, validation and mesh rows plus the custom rows of
//! a single selected item's property table. Slow values come from tasks
//! that post back; everything here runs on the GUI thread.
class VELTO_EXPORT TornavellGui_PropertiesManager : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY (bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY (bool bndBoxActive READ IsBndBoxActive WRITE SetBndBoxActive NOTIFY BndBoxActiveChanged)
    Q_PROPERTY (bool bndBoxEnabled READ IsBndBoxEnabled WRITE SetBndBoxEnabled NOTIFY BndBoxEnabledChanged)
    Q_PROPERTY (bool propertiesActive READ IsPropertiesActive WRITE SetPropertiesActive NOTIFY PropertiesActiveChanged)
    Q_PROPERTY (bool customPropertiesActive READ IsCustomPropertiesActive WRITE SetCustomPropertiesActive NOTIFY
                    CustomPropertiesActiveChanged)

public:
    enum PropertyCategory
    {
        General = 0,
        Appearance,
        BoundingBox,
        Validation,
        Visualization,
        Custom,
        PropertyCategory_Last
    };
    Q_ENUM (PropertyCategory)

    enum PropertyType
    {
        LoadingType = 0,
        StringType,
        RealType,
        ColorType,
        PointType,
        ChooserType,
        IntegerType,
        OpacityType,
        PropertyType_Last
    };
    Q_ENUM (PropertyType)

    enum Roles
    {
        CategoryRole = Qt::UserRole + 1,
        ValueTypeRole,
        ValueRole,
        PropertyNameRole,
        MeasureRole,
        EditableRole
    };

    typedef std::shared_ptr<ModelData_RepresentationSelector> RepMode;
    typedef std::list<TornavellGui_TreeViewPropertyProvidedItem*> ItemList;
    typedef std::pair<TornavellLib_Helper::ValidationProperties, bool> PropertiesResult;

    //! One fixed row; a category row has type -1 and no parent.
    class PropertyTreeItem : public QObject
    {
    public:
        PropertyTreeItem (int theCategory, int theType, QObject* theParent = nullptr)
            : QObject (theParent), category (theCategory), type (theType)
        {}
        ~PropertyTreeItem() override;

        int category;
        int type;
    };

    //! The custom properties of these items are ready to be read.
    class VELTO_EXPORT CustomPropertiesComputedEvent : public QEvent
    {
    public:
        static const QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 1);
        explicit CustomPropertiesComputedEvent (const ItemList& theItems) : QEvent (TheType), myItems (theItems) {}
        ~CustomPropertiesComputedEvent() override;

        ItemList myItems;
    };

    explicit TornavellGui_PropertiesManager (TornavellGui_Document* theDocument);
    ~TornavellGui_PropertiesManager() override;

    QModelIndex            index (int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
    QModelIndex            parent (const QModelIndex& theIndex) const override;
    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    int                    columnCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    //! Renames the first selected item or edits its colour or opacity.
    bool                   setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void AddPropertiesProvider (TornavellGui_TreeViewPropertyProvidedItem* theItem);
    void RemovePropertiesProvider (TornavellGui_TreeViewPropertyProvidedItem* theItem);
    const ItemList& Providers() const { return myProviders; }

    void           SetRepresentationMode (const RepMode& theRepMode);
    const RepMode& RepresentationMode() const { return myRepMode; }

    bool IsActive() const { return myActive; }
    void SetActive (bool theIsActive);
    bool IsBndBoxActive() const { return myBndBoxActive; }
    void SetBndBoxActive (bool theIsActive);
    bool IsBndBoxEnabled() const { return myBndBoxEnabled; }
    void SetBndBoxEnabled (bool theIsEnabled);
    bool IsPropertiesActive() const { return myPropertiesActive; }
    void SetPropertiesActive (bool theIsActive);
    bool IsCustomPropertiesActive() const { return myCustomPropertiesActive; }
    void SetCustomPropertiesActive (bool theIsActive);

    //! Refreshes the name and appearance rows and recomputes the rest.
    void Update();
    //! Reads the length unit of the settings again.
    void UpdateUnits();
    const QString& Units() const { return myUnits; }

    //! The selection box once computed, else an infinite box.
    ModelData_Box CurrentBndBox() const;
    //! The outline shown in the view; null when none.
    const ModelPrs_View3dObject& BndBoxOutline() const { return myBndBoxOutline; }

    //! The summed validation properties of the selection; an item below a
    //! selected ancestor is counted once, through the ancestor.
    PropertiesResult GetProperties() const;

    void ComputeBndBox();
    void UpdateBndBox();
    void ComputeValidationProperties();
    void UpdateValidationProperties();
    void ComputeCustomProperties();
    void UpdateCustomProperties();

    //! "n/a" for a positive-only value that is not positive; else two
    //! decimals, in exponent form for very large or small magnitudes.
    static QString FormatNumber (double theValue, bool theIsPositiveOnly);

    //! Helpers of the appearance edits.
    static ModelData_Appearance MakeAppearanceDeepCopy (const ModelData_Appearance& theAppearance);
    static void  MakeAppearanceCopy (TornavellGui_TreeViewPropertyProvidedItem* theItem, ModelData_Appearance& theAppearance);
    static float GetOpacity (const ModelData_Appearance& theAppearance);
    static bool  IsOpacityNeedToBeChanged (const ModelData_Appearance& theAppearance, float theOpacity);

Q_SIGNALS:
    void activeChanged();
    void BndBoxActiveChanged();
    void BndBoxEnabledChanged();
    void PropertiesActiveChanged();
    void CustomPropertiesActiveChanged();
    void visualBndBoxChanged();

protected:
    void customEvent (QEvent* theEvent) override;

protected Q_SLOTS:
    void onBndBoxChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);
    void onValidationPropertiesChanged (std::shared_ptr<velto::ModelData_RepresentationSelector> theRepMode);
    void onStateChanged();
    void onCustomPropertiesChanged();

private:
    void DoUpdateCategoryProperty (int theCategory, const QVector<int>& theRoles);
    bool IsAcceptedRepMode (const RepMode& theRepMode) const;
    //! The length in millimetres per display unit, inverted.
    double UnitFactor() const;
    QVariant FixedData (int theCategory, int theRow, int theRole) const;
    QVariant CustomData (int theRow, int theRole) const;
    bool     SetColor (TornavellGui_TreeViewPropertyProvidedItem* theItem, const ModelData_Appearance& theCurrent,
                       const QVariant& theValue);

private:
    TornavellGui_Document*                    myDocument;
    RepMode                                   myRepMode;
    ItemList                                  myProviders;
    bool                                      myActive;
    tbb::spin_mutex                           myProvidersLock;
    bool                                      myBndBoxActive;
    bool                                      myBndBoxEnabled;
    ModelData_Box                             myBndBox;
    bool                                      myBndBoxComputed;
    ModelPrs_View3dObject                     myBndBoxOutline;
    bool                                      myPropertiesActive;
    TornavellLib_Helper::ValidationProperties myValidationProperties;
    bool                                      myValidationComputed;
    bool                                      myCustomPropertiesActive;
    int                                       myCustomRowCount;
    QString                                   myUnits;
    std::vector<PropertyTreeItem*>            myCategoryItems;
    bool                                      myAllLoading;
    // Opaque colours picked in the panel are shared between the items.
    std::unique_ptr<internal::ModelData_AppearanceRepository> myAppearances;
};

} // namespace velto

#endif
