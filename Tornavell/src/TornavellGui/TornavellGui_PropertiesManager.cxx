/*
 * Serves the properties of the registered provider items as a two-level Qt model: fixed categories
 * with fixed rows, and a last one, Custom, whose rows are counted from a property table. Adding or
 * removing a provider, or a change of its state, runs Update, which refreshes the rows and starts
 * the bounding box, validation and custom computations. Validation figures and custom tables are
 * computed by tasks; a provider signal or a posted event then brings control back here. data()
 * shows values for a single provider, and setData writes label, opacity or colour to the first
 * one.
 */
#include <TornavellGui_PropertiesManager.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ComputeCustomPropertiesTask.hxx>
#include <TornavellGui_ComputeValidationPropertiesTask.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TaskManager.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QColor>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace velto {

namespace {

// Indexed by the category number, so the order has to follow the category enumeration, as do
// THE_ROWS in the constructor and THE_NAMES in FixedData.
const char* const PropertiesManager_CategoryLabels[] = { "General", "Appearance", "Bounding Box", "Validation",
                                                         "Visualization", "Custom" };

// Entries of these names are values a reader stored for the validation rows.
bool PropertiesManager_IsValidationName (const Base_UTF16String& theName)
{
    return theName == ModelData_PropertyTable::BoundingBoxPropertyName()
        || theName == ModelData_PropertyTable::CentroidPropertyName()
        || theName == ModelData_PropertyTable::SurfaceAreaPropertyName()
        || theName == ModelData_PropertyTable::VolumePropertyName();
}

//! A point's text; a coordinate whose magnitude is below thePrecision is
//! shown as 0: it is the tolerance or rounding of a face lying on the plane.
QString PropertiesManager_Point (double theX, double theY, double theZ, double thePrecision = 0.)
{
    const auto aText = [thePrecision] (double theValue) {
        // The comparison is strict, so the default precision of 0 replaces nothing. With a
        // precision of 0.0002 a coordinate of -0.0000001 reads 0 instead of -1.00e-07.
        return TornavellGui_PropertiesManager::FormatNumber (std::abs (theValue) < thePrecision ? 0. : theValue, false);
    };
    return QStringLiteral ("(%1, %2, %3)").arg (aText (theX), aText (theY), aText (theZ));
}

//! The model's display precision: a millionth of the largest extent of its
//! box (a box's corner is enlarged by the shapes' tolerance, 1e-7 and more).
double PropertiesManager_Precision (const ModelData_Box& theBox)
{
    // An infinite box has no usable extent, and a precision of 0 switches the rounding to zero
    // off.
    if (theBox.IsInfinite()) {
        return 0.;
    }
    const ModelData_Point& aMin = theBox.MinCorner();
    const ModelData_Point& aMax = theBox.MaxCorner();
    const double anExtent = std::max ({ aMax.X() - aMin.X(), aMax.Y() - aMin.Y(), aMax.Z() - aMin.Z() });
    // A box of 200 x 50 x 10 gives 200 * 1e-6 = 0.0002. A box without a positive extent gives 0,
    // so its coordinates are shown as they are.
    return anExtent > 0. ? anExtent * 1.e-6 : 0.;
}

//! Finds the custom entry of a row, skipping the validation names.
class PropertiesManager_RowFinder : public ModelData_PropertyTable::Visitor
{
public:
    // theRow counts from 0 over the entries that Take accepts. A row that no entry reaches, such
    // as -1, lets the visitor pass through the whole table, after which myCount is the number of
    // custom entries; UpdateCustomProperties counts its rows this way.
    explicit PropertiesManager_RowFinder (int theRow) : myRow (theRow), myCount (0), myIsFound (false) {}

    void operator() (const Base_UTF16String& theName, int theValue) override { Take (theName, QString::number (theValue)); }
    void operator() (const Base_UTF16String& theName, long theValue) override { Take (theName, QString::number (theValue)); }
    void operator() (const Base_UTF16String& theName, float theValue) override
    {
        // Real values are shown with six significant digits: 1234.5678 reads 1234.57.
        Take (theName, QString::number (static_cast<double> (theValue), 'g', 6));
    }
    void operator() (const Base_UTF16String& theName, double theValue) override
    {
        Take (theName, QString::number (theValue, 'g', 6));
    }
    void operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue) override
    {
        // The formatted time takes 19 characters and the terminating null. The buffer starts
        // zeroed, so a time that localtime_r cannot convert gives an empty text, and the entry
        // still counts as a row.
        char      aBuffer[20] = {};
        std::tm   aTime {};
        const time_t aValue = theValue.myValue;
        if (localtime_r (&aValue, &aTime)) {
            std::strftime (aBuffer, sizeof (aBuffer), "%Y-%m-%d %H:%M:%S", &aTime);
        }
        Take (theName, QString::fromLatin1 (aBuffer));
    }
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override
    {
        Take (theName, TornavellGui_Helper::ToQString (theValue));
    }
    void operator() (const Base_UTF16String& theName, const ModelData_Point& theValue) override
    {
        Take (theName, PropertiesManager_Point (theValue.X(), theValue.Y(), theValue.Z()));
    }
    void operator() (const Base_UTF16String& theName, const ModelData_Box& theValue) override
    {
        // A box is shown by its size along the axes, not by its corners: from (1, 1, 1) to (3, 4,
        // 5) it reads (2.00, 3.00, 4.00).
        Take (theName, PropertiesManager_Point (std::abs (theValue.MaxCorner().X() - theValue.MinCorner().X()),
                                                std::abs (theValue.MaxCorner().Y() - theValue.MinCorner().Y()),
                                                std::abs (theValue.MaxCorner().Z() - theValue.MinCorner().Z())));
    }

    int     myRow;
    int     myCount;
    bool    myIsFound;
    QString myName;
    QString myValue;

private:
    void Take (const Base_UTF16String& theName, const QString& theValue)
    {
        // Validation entries are left out before counting, so row numbers have no gaps: in a table
        // of A, a volume entry and B, row 1 is B. This must hold in the counting pass and in the
        // lookup alike, or rows and values would not match.
        if (myIsFound || PropertiesManager_IsValidationName (theName)) {
            return;
        }
        if (myCount++ == myRow) {
            myIsFound = true;
            myName    = TornavellGui_Helper::ToQString (theName);
            myValue   = theValue;
        }
    }
};

bool PropertiesManager_IsReady (const ModelData_PropertyTable& theTable)
{
    // A table that still has providers counts as unread, and its entries are neither counted nor
    // shown until it is computed. The null test comes first because Impl() is used right after it.
    return !theTable.IsNull() && !theTable.Impl()->HasProviders();
}

bool PropertiesManager_IsFile (const UZBase_TreeViewModelItem* theItem)
{
    return theItem->TypeId() == TornavellGui_TreeViewFileItem::GetTypeId();
}

} // namespace

TornavellGui_PropertiesManager::PropertyTreeItem::~PropertyTreeItem() = default;

TornavellGui_PropertiesManager::CustomPropertiesComputedEvent::~CustomPropertiesComputedEvent() = default;

TornavellGui_PropertiesManager::TornavellGui_PropertiesManager (TornavellGui_Document* theDocument)
    : QAbstractItemModel (theDocument),
      myDocument (theDocument),
      myActive (false),
      myBndBoxActive (false),
      myBndBoxEnabled (true),
      myBndBoxComputed (false),
      myPropertiesActive (false),
      myValidationComputed (false),
      myCustomPropertiesActive (false),
      myCustomRowCount (0),
      myAllLoading (false),
      myAppearances (new internal::ModelData_AppearanceRepository())
{
    // One line per category, in category order; a non-negative entry makes one child item and -1
    // makes none, so General gets two rows and Visualization one. Custom gets no child items,
    // because its rows are counted by myCustomRowCount.
    static const int THE_ROWS[][3] = { { StringType, StringType, -1 },
                                       { ColorType, OpacityType, -1 },
                                       { PointType, PointType, PointType },
                                       { RealType, RealType, PointType },
                                       { IntegerType, -1, -1 },
                                       { -1, -1, -1 } };
    for (int aCategory = General; aCategory < PropertyCategory_Last; ++aCategory) {
        auto* anItem = new PropertyTreeItem (aCategory, -1);
        for (int aType : THE_ROWS[aCategory]) {
            if (aType >= 0) {
                new PropertyTreeItem (aCategory, aType, anItem);
            }
        }
        myCategoryItems.push_back (anItem);
    }
    // SetBndBoxActive emits this signal before it calls ComputeBndBox, so the outline is also
    // refreshed when that method returns early.
    connect (this, &TornavellGui_PropertiesManager::BndBoxActiveChanged, this, &TornavellGui_PropertiesManager::UpdateBndBox);
    myBndBox.Clear();
    myUnits = TornavellGui_Helper::ConvertLengthUnitsToString (TornavellLib_Settings::Instance()->lengthUnitsMeasure);
}

TornavellGui_PropertiesManager::~TornavellGui_PropertiesManager()
{
    // The row items are QObject children of their category item and are deleted with it.
    for (PropertyTreeItem* anItem : myCategoryItems) {
        delete anItem;
    }
}

QModelIndex TornavellGui_PropertiesManager::index (int theRow, int theColumn, const QModelIndex& theParent) const
{
    if (!hasIndex (theRow, theColumn, theParent)) {
        return QModelIndex();
    }
    if (!theParent.isValid()) {
        return theRow < static_cast<int> (myCategoryItems.size()) ? createIndex (theRow, theColumn, myCategoryItems[theRow])
                                                                   : QModelIndex();
    }
    auto* aParent = static_cast<PropertyTreeItem*> (theParent.internalPointer());
    // A null pointer marks a custom row, and such a row has no children.
    if (!aParent) {
        return QModelIndex();
    }
    // Custom rows have no item behind them. Their index carries a null pointer, which parent()
    // maps back to the Custom category and data() takes as the sign to read the property table.
    if (aParent->category == Custom) {
        return createIndex (theRow, theColumn, nullptr);
    }
    const QObjectList& aChildren = aParent->children();
    return theRow < aChildren.size() ? createIndex (theRow, theColumn, aChildren.at (theRow)) : QModelIndex();
}

QModelIndex TornavellGui_PropertiesManager::parent (const QModelIndex& theIndex) const
{
    if (!theIndex.isValid()) {
        return QModelIndex();
    }
    auto* anItem = static_cast<PropertyTreeItem*> (theIndex.internalPointer());
    // The null pointer set by index() for custom rows leads to the Custom category.
    if (!anItem) {
        return createIndex (Custom, 0, myCategoryItems[Custom]);
    }
    // A category item has no QObject parent, so it is a top-level row.
    if (!anItem->parent()) {
        return QModelIndex();
    }
    // The category number is also the row of the category, because the constructor appends the
    // category items in that order.
    return createIndex (anItem->category, 0, myCategoryItems[anItem->category]);
}

int TornavellGui_PropertiesManager::rowCount (const QModelIndex& theParent) const
{
    // By the convention of Qt models children hang below column 0 alone.
    if (theParent.column() > 0) {
        return 0;
    }
    if (!theParent.isValid()) {
        return static_cast<int> (myCategoryItems.size());
    }
    auto* anItem = static_cast<PropertyTreeItem*> (theParent.internalPointer());
    // Neither a custom row, which has a null item, nor a fixed row, whose item has a parent, has
    // children.
    if (!anItem || anItem->parent() || theParent.row() > Custom) {
        return 0;
    }
    if (anItem->category == Custom) {
        // This is the count last announced with the begin and end calls in UpdateCustomProperties,
        // not the size of the table. Reading the table here would let the count change without the
        // view being told.
        return myCustomRowCount;
    }
    return anItem->children().size();
}

int TornavellGui_PropertiesManager::columnCount (const QModelIndex&) const
{
    return 1;
}

QHash<int, QByteArray> TornavellGui_PropertiesManager::roleNames() const
{
    return { { CategoryRole, "category" },         { ValueTypeRole, "valueType" }, { ValueRole, "value" },
             { PropertyNameRole, "propertyName" }, { MeasureRole, "measure" },     { EditableRole, "editable" } };
}

QString TornavellGui_PropertiesManager::FormatNumber (double theValue, bool theIsPositiveOnly)
{
    // Written as a negated comparison, so that NaN also reads n/a, besides zero and negative
    // values.
    if (theIsPositiveOnly && !(theValue > 0.)) {
        return QCoreApplication::translate ("QObject", "n/a");
    }
    // Zero reads as 0, without a sign or an exponent.
    if (theValue == 0.) {
        return QStringLiteral ("0");
    }
    const double aValue     = theValue;
    const double aMagnitude = std::abs (aValue);
    // Two decimals are kept in both notations: 1234.567 reads 1234.57, 0.05 reads 5.00e-02 and
    // 25000000 reads 2.50e+07.
    const char   aFormat    = (aValue > 1.e7 || aMagnitude < 0.1) ? 'e' : 'f';
    return QStringLiteral ("%1").arg (aValue, 0, aFormat, 2);
}

double TornavellGui_PropertiesManager::UnitFactor() const
{
    const double aCoef =
        internal::Base_Helper::UnitCoef (static_cast<Base_LengthUnit> (TornavellGui_Helper::ConvertLengthUnits (myUnits)));
    // The reciprocal turns a stored length into the shown unit by multiplication: a coefficient of
    // 25.4 gives about 0.0394. A coefficient that is not positive gives 1, which leaves the values
    // unchanged and avoids a division by zero.
    return aCoef > 0. ? 1. / aCoef : 1.;
}

QVariant TornavellGui_PropertiesManager::data (const QModelIndex& theIndex, int theRole) const
{
    // The range test relies on the roles being numbered without gaps from CategoryRole to
    // EditableRole.
    if (!theIndex.isValid() || theRole < CategoryRole || theRole > EditableRole) {
        return QVariant();
    }
    auto* anItem = static_cast<PropertyTreeItem*> (theIndex.internalPointer());
    if (!anItem) {
        if (theIndex.parent() != index (Custom, 0)) {
            return QVariant();
        }
        return CustomData (theIndex.row(), theRole);
    }
    if (!anItem->parent()) {
        if (theRole == CategoryRole) {
            return anItem->category < PropertyCategory_Last
                     ? QCoreApplication::translate ("QObject", PropertiesManager_CategoryLabels[anItem->category])
                     : QCoreApplication::translate ("QObject", "Properties");
        }
        // A category row also answers the other roles. For the bounding box, validation and
        // visualization categories the value type does not depend on the row, so a view can ask
        // the category itself whether it is still loading.
        return FixedData (anItem->category, theIndex.row(), theRole);
    }
    if (theRole == CategoryRole) {
        return QVariant();
    }
    return FixedData (anItem->category, theIndex.row(), theRole);
}

// The table is fetched and walked again at each call, so no copy of its texts can become outdated.
// The text is n/a with no provider or several, while the table is unread, as for the placeholder
// row, and when the row lies beyond the last entry.
QVariant TornavellGui_PropertiesManager::CustomData (int theRow, int theRole) const
{
    if (theRole == ValueTypeRole) {
        return StringType;
    }
    if (theRole != PropertyNameRole && theRole != ValueRole) {
        return QVariant();
    }
    const QString aNA = tr ("n/a");
    if (myProviders.size() != 1) {
        return aNA;
    }
    const ModelData_PropertyTable aTable = myProviders.front()->CustomProperties();
    if (!PropertiesManager_IsReady (aTable)) {
        return aNA;
    }
    PropertiesManager_RowFinder aFinder (theRow);
    aTable.Accept (aFinder);
    if (!aFinder.myIsFound) {
        return aNA;
    }
    return theRole == PropertyNameRole ? aFinder.myName : aFinder.myValue;
}

QVariant TornavellGui_PropertiesManager::FixedData (int theCategory, int theRow, int theRole) const
{
    static const char* const THE_NAMES[][3] = { { "Name", "Type", nullptr },
                                                { "Color", "Opacity", nullptr },
                                                { "Min corner", "Max corner", "Dimensions" },
                                                { "Volume", "Surface area", "Center of mass" },
                                                { "Number of triangles", nullptr, nullptr } };
    const QString aNA = QCoreApplication::translate ("QObject", "n/a");
    if (theCategory < General || theCategory >= PropertyCategory_Last) {
        return theRole == PropertyNameRole ? QVariant (aNA) : QVariant();
    }
    // THE_NAMES has no line for Custom, so the category is tested before the array is indexed; &&
    // stops the evaluation there.
    const bool anIsKnownRow = theCategory != Custom && theRow >= 0 && theRow < 3 && THE_NAMES[theCategory][theRow];

    // With several providers or none anItem stays null, and the value rows further down then read
    // n/a.
    TornavellGui_TreeViewPropertyProvidedItem* anItem = myProviders.size() == 1 ? myProviders.front() : nullptr;
    const bool anIsShown = anItem && anItem->state() != UZBase_TreeViewModelItem::Unchecked;
    const bool anIsFile  = anItem && PropertiesManager_IsFile (anItem);

    if (theRole == PropertyNameRole) {
        if (theCategory == Custom) {
            return QCoreApplication::translate ("QObject", "Property Name");
        }
        return anIsKnownRow ? QCoreApplication::translate ("QObject", THE_NAMES[theCategory][theRow]) : aNA;
    }
    if (theRole == MeasureRole) {
        if (theCategory == BoundingBox) {
            return myUnits;
        }
        if (theCategory == Validation) {
            switch (theRow) {
                // The power is appended to the unit text as a digit: with mm the volume is
                // measured in mm3 and the area in mm2.
                case 0: return myUnits + QLatin1String ("3");
                case 1: return myUnits + QLatin1String ("2");
                case 2: return myUnits;
                default: return aNA;
            }
        }
        return QVariant();
    }
    if (theRole == EditableRole) {
        if (theCategory == General && theRow == 0) {
            return anItem && !anIsFile;
        }
        if (theCategory == Appearance && (theRow == 0 || theRow == 1)) {
            // Looks can be edited for one provider that is no file, while a representation mode is
            // set. Opacity also needs an existing appearance, because setData changes the alpha of
            // a material or colour that is already there.
            bool anIsEditable = anItem && !anIsFile && myRepMode;
            if (anIsEditable && theRow == 1) {
                anIsEditable = !anItem->Appearance().IsNull();
            }
            return anIsEditable;
        }
        return false;
    }

    // valueType and value
    const bool anIsType = theRole == ValueTypeRole;
    // From here on anItem is used without a null test, so this return must stay ahead of the
    // switch.
    if (!anIsShown) {
        return anIsType ? QVariant (int (StringType)) : QVariant (aNA);
    }
    const double k = UnitFactor();
    switch (theCategory) {
        case General:
            if (anIsType) {
                return int (StringType);
            }
            if (theRow == 0) {
                return anItem->Label();
            }
            return theRow == 1 ? QVariant (anItem->TypeName()) : QVariant (aNA);
        case Appearance: {
            if (anIsFile) {
                return anIsType ? QVariant (int (StringType)) : QVariant (aNA);
            }
            const UZBase_TreeViewModelItem::ItemStates aState = anItem->state();
            if (aState == UZBase_TreeViewModelItem::Loading) {
                return anIsType ? QVariant (int (LoadingType)) : QVariant (aNA);
            }
            // Loading has been answered above; an item in another state than Checked has no single
            // look to show and reads n/a.
            if (aState != UZBase_TreeViewModelItem::Checked) {
                return anIsType ? QVariant (int (StringType)) : QVariant (aNA);
            }
            if (anIsType) {
                return int (theRow == 0 ? ColorType : OpacityType);
            }
            if (theRow == 0) {
                // The colour a person sees the item drawn in, which a part
                // may have from its bodies or faces alone.
                ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
                if (anItem->ShownColor (aColor)) {
                    return QColor::fromRgbF (aColor.R(), aColor.G(), aColor.B(), 1.0);
                }
                // An empty value tells that the item has no colour, which differs from black.
                return QVariant();
            }
            const ModelData_Appearance anAppearance = anItem->Appearance();
            // An item without an appearance is treated as fully opaque.
            return anAppearance.IsNull() ? 1.0f : GetOpacity (anAppearance);
        }
        case BoundingBox: {
            if (anIsType) {
                return int (myBndBoxComputed ? StringType : LoadingType);
            }
            if (!myBndBoxComputed || myBndBox.IsInfinite()) {
                return aNA;
            }
            const ModelData_Point& aMin = myBndBox.MinCorner();
            const ModelData_Point& aMax = myBndBox.MaxCorner();
            // The coordinates below are already scaled by k, so the precision is scaled in the
            // same way before the two are compared.
            const double           aPrecision = PropertiesManager_Precision (myBndBox) * k;
            switch (theRow) {
                case 0: return PropertiesManager_Point (aMin.X() * k, aMin.Y() * k, aMin.Z() * k, aPrecision);
                case 1: return PropertiesManager_Point (aMax.X() * k, aMax.Y() * k, aMax.Z() * k, aPrecision);
                case 2:
                    return PropertiesManager_Point ((aMax.X() - aMin.X()) * k, (aMax.Y() - aMin.Y()) * k,
                                                    (aMax.Z() - aMin.Z()) * k, aPrecision);
                default: return PropertiesManager_Point (0., 0., 0.);
            }
        }
        case Validation:
        case Visualization: {
            if (anIsType) {
                return int (myValidationComputed ? StringType : LoadingType);
            }
            const TornavellLib_Helper::ValidationProperties& aProps = myValidationProperties;
            // One figure that is set is enough. A result with negative count, area and volume and
            // no centroid holds nothing, and its rows read n/a though the computation is over.
            const bool anIsKnown = aProps.myNumberOfTriangles >= 0 || aProps.mySurfaceArea >= 0. || aProps.myVolume >= 0.
                                || aProps.myHasCentroid;
            if (!myValidationComputed || !anIsKnown) {
                return tr ("n/a");
            }
            if (theCategory == Visualization) {
                return theRow == 0 ? QVariant (QString::number (aProps.myNumberOfTriangles)) : QVariant (tr ("n/a"));
            }
            switch (theRow) {
                // The factor enters once per dimension: with k = 0.1 a stored volume of 5000 reads
                // 5.00 and, in the next row, an area of 300 reads 3.00. A volume or area of zero
                // reads n/a.
                case 0: return FormatNumber (aProps.myVolume * k * k * k, true);
                case 1: return FormatNumber (aProps.mySurfaceArea * k * k, true);
                case 2:
                    return aProps.myHasCentroid
                             ? QVariant (PropertiesManager_Point (aProps.myCentroid.X() * k, aProps.myCentroid.Y() * k,
                                                                  aProps.myCentroid.Z() * k,
                                                                  myBndBoxComputed ? PropertiesManager_Precision (myBndBox) * k : 0.))
                             : QVariant (tr ("n/a"));
                default: return tr ("n/a");
            }
        }
        default: return anIsType ? QVariant (int (StringType)) : QVariant (tr ("n/a"));
    }
}

void TornavellGui_PropertiesManager::DoUpdateCategoryProperty (int theCategory, const QVector<int>& theRoles)
{
    // Custom is excluded because its rows have no child items to count and are refreshed by
    // removing and inserting them.
    if (theCategory < General || theCategory >= Custom) {
        return;
    }
    const int aLast = myCategoryItems[theCategory]->children().size() - 1;
    if (aLast < 0) {
        return;
    }
    // The signal covers the rows from first to last in one range, which requires them to share
    // this parent.
    const QModelIndex aParent = index (theCategory, 0);
    Q_EMIT dataChanged (index (0, 0, aParent), index (aLast, 0, aParent), theRoles);
}

void TornavellGui_PropertiesManager::AddPropertiesProvider (TornavellGui_TreeViewPropertyProvidedItem* theItem)
{
    // The lock is held through Update. A tbb::spin_mutex is not recursive, so nothing that Update
    // calls or signals may come back on the same thread into a method that takes myProvidersLock;
    // it would wait for itself for ever.
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        // A second registration is ignored, since it would connect the signals twice and count the
        // item twice in the sums.
        if (anItem == theItem) {
            return;
        }
    }
    myProviders.push_back (theItem);
    connect (theItem, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged, this,
             &TornavellGui_PropertiesManager::onBndBoxChanged);
    connect (theItem, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged, this,
             &TornavellGui_PropertiesManager::onValidationPropertiesChanged);
    connect (theItem, &UZBase_TreeViewModelItem::stateChanged, this, &TornavellGui_PropertiesManager::onStateChanged);
    Update();
}

void TornavellGui_PropertiesManager::RemovePropertiesProvider (TornavellGui_TreeViewPropertyProvidedItem* theItem)
{
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    const size_t aSize = myProviders.size();
    myProviders.remove (theItem);
    // An unchanged size means that the item was not registered, so there is nothing to disconnect
    // or refresh.
    if (myProviders.size() == aSize) {
        return;
    }
    disconnect (theItem, &TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged, this,
                &TornavellGui_PropertiesManager::onBndBoxChanged);
    disconnect (theItem, &TornavellGui_TreeViewPropertyProvidedItem::validationPropertiesChanged, this,
                &TornavellGui_PropertiesManager::onValidationPropertiesChanged);
    disconnect (theItem, &UZBase_TreeViewModelItem::stateChanged, this, &TornavellGui_PropertiesManager::onStateChanged);
    Update();
}

void TornavellGui_PropertiesManager::SetRepresentationMode (const RepMode& theRepMode)
{
    // Modes are compared by value, so another object for the same mode starts no computation. Two
    // null modes are equal, while going from null to a mode or back is a change.
    if (theRepMode == myRepMode || (theRepMode && myRepMode && theRepMode->IsEqual (*myRepMode))) {
        return;
    }
    myRepMode = theRepMode;
    Update();
}

void TornavellGui_PropertiesManager::SetActive (bool theIsActive)
{
    if (myActive == theIsActive) {
        return;
    }
    // The flag is set before Update because the computations test it and return early while the
    // manager is inactive.
    myActive = theIsActive;
    Q_EMIT activeChanged();
    Update();
}

void TornavellGui_PropertiesManager::SetPropertiesActive (bool theIsActive)
{
    if (myPropertiesActive == theIsActive) {
        return;
    }
    myPropertiesActive = theIsActive;
    Q_EMIT PropertiesActiveChanged();
    // Switching off leaves the last figures in place, because the method returns at once while the
    // flag is false.
    ComputeValidationProperties();
}

void TornavellGui_PropertiesManager::SetBndBoxEnabled (bool theIsEnabled)
{
    if (myBndBoxEnabled == theIsEnabled) {
        return;
    }
    myBndBoxEnabled = theIsEnabled;
    Q_EMIT BndBoxEnabledChanged();
}

void TornavellGui_PropertiesManager::SetBndBoxActive (bool theIsActive)
{
    if (myBndBoxActive == theIsActive) {
        return;
    }
    myBndBoxActive = theIsActive;
    Q_EMIT BndBoxActiveChanged();
    ComputeBndBox();
}

void TornavellGui_PropertiesManager::SetCustomPropertiesActive (bool theIsActive)
{
    if (myCustomPropertiesActive == theIsActive) {
        return;
    }
    myCustomPropertiesActive = theIsActive;
    Q_EMIT CustomPropertiesActiveChanged();
    // Rows may be inserted or removed by this update, so it waits for the event loop instead of
    // changing the model within the call that toggled the flag.
    QTimer::singleShot (0, this, &TornavellGui_PropertiesManager::UpdateCustomProperties);
}

void TornavellGui_PropertiesManager::Update()
{
    DoUpdateCategoryProperty (General, { ValueTypeRole, ValueRole, EditableRole });
    DoUpdateCategoryProperty (Appearance, { ValueTypeRole, ValueRole, EditableRole });
    // Nothing selected is not loading: the rows then read n/a, not the
    // figures of the item given up.
    myAllLoading = !myProviders.empty();
    // The result is true when no provider is in another state than Loading. It must be known
    // before the three computations below, which test it to put off their work.
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        myAllLoading = myAllLoading && anItem->state() == UZBase_TreeViewModelItem::Loading;
    }
    ComputeBndBox();
    ComputeValidationProperties();
    UpdateCustomProperties();
}

void TornavellGui_PropertiesManager::UpdateUnits()
{
    const QString aUnits = TornavellGui_Helper::ConvertLengthUnitsToString (TornavellLib_Settings::Instance()->lengthUnitsMeasure);
    if (aUnits == myUnits) {
        return;
    }
    // The cached box and validation figures keep their stored unit. data() multiplies them by
    // UnitFactor when it is asked, so a new unit needs a refresh of the rows but no new
    // computation.
    myUnits = aUnits;
    DoUpdateCategoryProperty (Validation, { ValueRole, MeasureRole });
    DoUpdateCategoryProperty (BoundingBox, { ValueRole, MeasureRole });
}

ModelData_Box TornavellGui_PropertiesManager::CurrentBndBox() const
{
    if (myBndBoxComputed) {
        return myBndBox;
    }
    // Until the box is computed the caller gets a cleared box, not a partly merged or outdated
    // one.
    ModelData_Box aBox;
    aBox.Clear();
    return aBox;
}

bool TornavellGui_PropertiesManager::IsAcceptedRepMode (const RepMode& theRepMode) const
{
    // A null mode stands for every mode of the item.
    return !theRepMode || (myRepMode && theRepMode->IsEqual (*myRepMode));
}

void TornavellGui_PropertiesManager::onBndBoxChanged (std::shared_ptr<ModelData_RepresentationSelector> theRepMode)
{
    // A change that concerns another representation mode does not affect the shown box, so it is
    // dropped before the lock is taken.
    if (!IsAcceptedRepMode (theRepMode)) {
        return;
    }
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    ComputeBndBox();
}

void TornavellGui_PropertiesManager::onValidationPropertiesChanged (std::shared_ptr<ModelData_RepresentationSelector> theRepMode)
{
    if (!IsAcceptedRepMode (theRepMode)) {
        return;
    }
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    ComputeValidationProperties();
}

void TornavellGui_PropertiesManager::onStateChanged()
{
    // The state decides the shown values, the loading flag and which items enter the box, so the
    // full update is needed here.
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    Update();
}

void TornavellGui_PropertiesManager::onCustomPropertiesChanged()
{
    tbb::spin_mutex::scoped_lock aLock (myProvidersLock);
    UpdateCustomProperties();
}

void TornavellGui_PropertiesManager::ComputeBndBox()
{
    // While the manager is inactive or everything is loading there is normally nothing to do. An
    // outline left from before still lets the method go on, because UpdateBndBox is what takes it
    // out of the view.
    if ((!myActive || myAllLoading) && myBndBoxOutline.IsNull()) {
        return;
    }
    myBndBoxComputed = false;
    myBndBox.Clear();
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        const UZBase_TreeViewModelItem::ItemStates aState = anItem->state();
        // Hidden items do not belong to the shown box, and those still loading join it when their
        // state change runs Update again.
        if (aState == UZBase_TreeViewModelItem::Unchecked || aState == UZBase_TreeViewModelItem::Loading) {
            continue;
        }
        myBndBox.Add (anItem->BndBox (myRepMode));
    }
    // The flag goes up even when no item contributed, so the rows leave the loading type. It must
    // be set before UpdateBndBox, whose signal makes the view read them.
    myBndBoxComputed = true;
    UpdateBndBox();
}

void TornavellGui_PropertiesManager::UpdateBndBox()
{
    UZQuickOcc_View3d* aView = myDocument ? myDocument->View3d() : nullptr;
    // The old outline is removed from the view before its handle is overwritten; otherwise it
    // would stay displayed with nothing left here to remove it by.
    if (!myBndBoxOutline.IsNull()) {
        if (aView) {
            aView->Remove (myBndBoxOutline);
        }
        myBndBoxOutline = ModelPrs_View3dObject();
    }
    // The outline is null at this point, so deactivating the manager ends with none displayed.
    if (!myActive) {
        return;
    }
    // A single provider supplies its own outline for the current mode, unless it is unchecked. In
    // the other cases the outline is built from the merged box that ComputeBndBox left in
    // myBndBox.
    if (myProviders.size() == 1) {
        if (myProviders.front()->state() != UZBase_TreeViewModelItem::Unchecked) {
            myBndBoxOutline = myProviders.front()->VisualBndBox (myRepMode);
        }
    } else {
        myBndBoxOutline = TornavellGui_TreeViewPropertyProvidedItem::VisualBndBox (myBndBox);
    }
    // The outline is kept in myBndBoxOutline even when it is not displayed, and ComputeBndBox
    // tests it there.
    if (!myBndBoxOutline.IsNull() && myBndBoxActive) {
        if (aView) {
            aView->Display (myBndBoxOutline, 0, -1);
            aView->Update (false);
        }
        Q_EMIT visualBndBoxChanged();
    }
    DoUpdateCategoryProperty (BoundingBox, { ValueTypeRole, ValueRole });
}

TornavellGui_PropertiesManager::PropertiesResult TornavellGui_PropertiesManager::GetProperties() const
{
    TornavellLib_Helper::ValidationProperties aSum;
    // Without a mode or providers there is nothing to wait for, so the untouched result is
    // returned as complete.
    if (!myRepMode || myProviders.empty()) {
        return { aSum, true };
    }
    // The sum has to start from zero, because negative figures stand for values that are not
    // known.
    aSum.myNumberOfTriangles = 0;
    aSum.mySurfaceArea       = 0.;
    aSum.myVolume            = 0.;
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        bool anIsInSelected = false;
        // An item below a selected ancestor is left out, since the ancestor's figures include it:
        // an assembly of volume 10 selected together with its part of volume 4 gives 10, not 14.
        for (UZBase_TreeViewModelItem* aParent = anItem->Parent(); aParent && !anIsInSelected; aParent = aParent->Parent()) {
            anIsInSelected = aParent->isSelected();
        }
        if (anIsInSelected) {
            continue;
        }
        const PropertiesResult aResult = anItem->GetProperties (myRepMode);
        // One incomplete item makes the whole sum incomplete. What has been added so far is
        // returned with false and must not be shown as a total.
        if (!aResult.second) {
            return { aSum, false };
        }
        aSum += aResult.first;
    }
    return { aSum, true };
}

void TornavellGui_PropertiesManager::ComputeValidationProperties()
{
    if (!myActive || !myPropertiesActive || myAllLoading) {
        return;
    }
    ItemList aPending;
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        // Providers whose figures are complete are not computed again; the task receives the
        // remaining ones.
        if (!anItem->GetProperties (myRepMode).second) {
            aPending.push_back (anItem);
        }
    }
    if (!aPending.empty()) {
        for (TornavellGui_TreeViewPropertyProvidedItem* anItem : aPending) {
            // The shapes below a pending item are notified before the task is appended, so they
            // are prepared when it starts to run.
            TornavellGui_TreeViewModelHelper::ForEachShapeItem (
                anItem, [] (TornavellGui_TreeViewShapeItem* theShape) { theShape->PropertiesShouldBeComputed(); });
        }
        TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
        if (anApp && anApp->TaskManager()) {
            anApp->TaskManager()->Append (
                std::make_shared<TornavellGui_ComputeValidationPropertiesTask> (myDocument, aPending, myRepMode));
        }
        const QModelIndex aRow = index (Validation, 0);
        Q_EMIT dataChanged (aRow, aRow, { ValueTypeRole });
    }
    // This runs in both cases: with pending items it puts the rows into the loading type,
    // otherwise it takes over the finished figures. A later validationPropertiesChanged from a
    // provider comes through this method again.
    UpdateValidationProperties();
}

void TornavellGui_PropertiesManager::UpdateValidationProperties()
{
    bool anAllComplete = true;
    for (TornavellGui_TreeViewPropertyProvidedItem* anItem : myProviders) {
        // The call stands to the left of && so that each provider is asked, even after an
        // incomplete one was found.
        anAllComplete = anItem->GetProperties (myRepMode).second && anAllComplete;
    }
    // No providers or no mode leads to the other branch, where GetProperties reports an empty but
    // complete result, so the rows do not stay in the loading type.
    if (!myProviders.empty() && myRepMode && !anAllComplete) {
        myValidationComputed = false;
    } else {
        const PropertiesResult aResult = GetProperties();
        myValidationProperties         = aResult.first;
        myValidationComputed           = aResult.second;
    }
    DoUpdateCategoryProperty (Validation, { ValueTypeRole, ValueRole });
    DoUpdateCategoryProperty (Visualization, { ValueTypeRole, ValueRole });
}

void TornavellGui_PropertiesManager::ComputeCustomProperties()
{
    if (!myActive || !myCustomPropertiesActive || myAllLoading) {
        return;
    }
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    if (anApp && anApp->TaskManager()) {
        // The providers are handed over as they are now. The selection may change before the task
        // ends, which customEvent checks when the result arrives.
        anApp->TaskManager()->Append (std::make_shared<TornavellGui_ComputeCustomPropertiesTask> (myDocument, myProviders));
    }
    const QModelIndex aRow = index (Custom, 0);
    Q_EMIT dataChanged (aRow, aRow, { ValueTypeRole });
}

void TornavellGui_PropertiesManager::UpdateCustomProperties()
{
    const QModelIndex aParent = index (Custom, 0);
    auto aRemoveAll = [this, &aParent]() {
        // Qt takes the last row as inclusive, so three rows are removed as 0 to 2, and an empty
        // range must not be announced. The count changes between the begin and end calls, as the
        // model protocol demands.
        if (myCustomRowCount > 0) {
            beginRemoveRows (aParent, 0, myCustomRowCount - 1);
            myCustomRowCount = 0;
            endRemoveRows();
        }
    };
    // Custom properties are shown for one provider alone; with none or several the null table
    // leads to the removal of the rows.
    const ModelData_PropertyTable aTable =
        myProviders.size() == 1 ? myProviders.front()->CustomProperties() : ModelData_PropertyTable();
    if (aTable.IsNull()) {
        aRemoveAll();
        return;
    }
    if (PropertiesManager_IsReady (aTable)) {
        // The old rows, which may be the placeholder, go before the new ones are counted and
        // inserted, since the old and new numbers need not agree.
        aRemoveAll();
        // Row -1 matches no entry, so the visitor just counts: a table of five entries, two of
        // them validation values, gives rows 0 to 2.
        PropertiesManager_RowFinder aCounter (-1);
        aTable.Accept (aCounter);
        if (aCounter.myCount > 0) {
            beginInsertRows (aParent, 0, aCounter.myCount - 1);
            myCustomRowCount = aCounter.myCount;
            endInsertRows();
        }
    } else if (myCustomPropertiesActive) {
        ComputeCustomProperties();
    } else if (myCustomRowCount == 0) {
        // A placeholder that makes the category expandable; expanding it
        // loads the table.
        beginInsertRows (aParent, 0, 0);
        myCustomRowCount = 1;
        endInsertRows();
    }
}

void TornavellGui_PropertiesManager::customEvent (QEvent* theEvent)
{
    if (theEvent->type() != CustomPropertiesComputedEvent::TheType) {
        return;
    }
    const auto* anEvent = static_cast<CustomPropertiesComputedEvent*> (theEvent);
    // The selection may have changed while the task ran, so a result for other items is dropped.
    // The pointers are merely compared here, and the table is read through the current provider.
    if (myProviders.size() == 1 && anEvent->myItems.size() == 1 && anEvent->myItems.front() == myProviders.front()) {
        UpdateCustomProperties();
    }
}

// Editing ---------------------------------------------------------------

ModelData_Appearance TornavellGui_PropertiesManager::MakeAppearanceDeepCopy (const ModelData_Appearance& theAppearance)
{
    // Appearances are handles that share their content, so assigning one would let an edit of the
    // copy reach the original. Colour, material and line properties are therefore set by value
    // into a new one; a part the source lacks stays unset.
    ModelData_Appearance aCopy;
    if (theAppearance.IsNull()) {
        return aCopy;
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    if (!aColor.IsNull()) {
        aCopy.Set (aColor.Value());
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (!aMaterial.IsNull()) {
        aCopy.Set (aMaterial.Value());
    }
    if (theAppearance.HasLineProperties()) {
        aCopy.Set (theAppearance.LineProperties());
    }
    return aCopy;
}

void TornavellGui_PropertiesManager::MakeAppearanceCopy (TornavellGui_TreeViewPropertyProvidedItem* theItem,
                                                         ModelData_Appearance&                      theAppearance)
{
    // An appearance that the item owns can be edited in place, and theAppearance is left as it is.
    if (theItem->IsOwnAppearance()) {
        return;
    }
    const ModelData_Appearance aCopy = MakeAppearanceDeepCopy (theAppearance);
    theItem->SetAppearance (aCopy, true);
    // The caller goes on to edit theAppearance. It must refer to the copy now held by the item, or
    // the edit would change the look of other items that share the original.
    theAppearance = aCopy;
}

float TornavellGui_PropertiesManager::GetOpacity (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return 1.f;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    // The material wins over the plain colour: with a material alpha of 0.4 and a colour alpha of
    // 1 the opacity is 0.4. setData writes the alpha in the same order of preference.
    if (!aMaterial.IsNull()) {
        return aMaterial.DiffuseColor().A();
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    return aColor.IsNull() ? 1.f : aColor.Value().A();
}

bool TornavellGui_PropertiesManager::IsOpacityNeedToBeChanged (const ModelData_Appearance& theAppearance, float theOpacity)
{
    // The tolerance keeps rounding in the conversion of the value from starting an edit: 0.5
    // against 0.5000001 is no change. A null appearance has no alpha to change.
    return !theAppearance.IsNull() && std::abs (theOpacity - GetOpacity (theAppearance)) > 1e-6f;
}

bool TornavellGui_PropertiesManager::setData (const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
    // A null pointer means a custom row, and those are read-only.
    if (!theIndex.isValid() || !theIndex.internalPointer() || myProviders.empty() || theRole != ValueRole) {
        return false;
    }
    TornavellGui_TreeViewPropertyProvidedItem* anItem = myProviders.front();
    const auto* aRowItem = static_cast<PropertyTreeItem*> (theIndex.internalPointer());
    if (!aRowItem->parent()) {
        return false;
    }
    const int aRow = theIndex.row();
    if (aRowItem->category == General) {
        if (aRow != 0) {
            return false;
        }
        const QString aText = theValue.toString();
        anItem->SetLabel (aText);
        // The view rereads the name also when the item refused it.
        Q_EMIT dataChanged (theIndex, theIndex, { ValueRole });
        // Success is judged by reading the label back, because the item may refuse the text; a
        // file item reports failure in either case.
        return !PropertiesManager_IsFile (anItem) && anItem->Label() == aText;
    }
    if (aRowItem->category != Appearance || aRow > 1) {
        return false;
    }

    if (aRow == 1) {
        bool        anIsNumber = false;
        const float anOpacity  = theValue.toFloat (&anIsNumber);
        if (!anIsNumber) {
            return false;
        }
        ModelData_Appearance aCurrent = anItem->Appearance();
        if (IsOpacityNeedToBeChanged (aCurrent, anOpacity)) {
            // The looks of the children are cleared before the item's own one is changed. The copy
            // must then be made before Material() and GenericColor() are read, so that the alpha
            // is written into the item's own appearance and not a shared one.
            anItem->ClearChildrenAppearance();
            MakeAppearanceCopy (anItem, aCurrent);
            ModelData_MaterialObject aMaterial = aCurrent.Material();
            ModelData_ColorObject    aColor    = aCurrent.GenericColor();
            if (!aMaterial.IsNull()) {
                aMaterial.Value().DiffuseColor().A() = anOpacity;
            } else if (!aColor.IsNull()) {
                aColor.Value().A() = anOpacity;
            }
            Q_EMIT anItem->appearanceChanged();
            Q_EMIT dataChanged (theIndex, theIndex, { ValueRole });
        }
        // A value equal to the present opacity is accepted as well, though nothing is written or
        // signalled.
        return true;
    }

    // A colour edit of a placed part starts from the placement's look, so
    // the part takes it over before the placement is repainted.
    if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()
        || anItem->TypeId() == TornavellGui_TreeViewModelObjectItem::GetTypeId()) {
        const auto* anObject = static_cast<TornavellGui_TreeViewModelObjectItem*> (anItem);
        const ModelData_SceneGraphElement& anElement = anObject->Element();
        if (!anElement.IsNull() && anElement.TypeId() == ModelData_Instance::GetTypeId()) {
            const ModelData_Instance&   anInstance = static_cast<const ModelData_Instance&> (anElement);
            ModelData_SceneGraphElement aReference = anInstance.Reference();
            // A part that has a look of its own keeps it, and a placement without a look has
            // nothing to hand down.
            if (!aReference.IsNull() && aReference.Appearance().IsNull() && !anInstance.Appearance().IsNull()) {
                // The deep copy separates the part from the placement, so repainting the placement
                // does not repaint the part.
                aReference.SetAppearance (MakeAppearanceDeepCopy (anInstance.Appearance()));
            }
        }
    }
    return SetColor (anItem, anItem->Appearance(), theValue);
}

bool TornavellGui_PropertiesManager::SetColor (TornavellGui_TreeViewPropertyProvidedItem* theItem,
                                               const ModelData_Appearance&                theCurrent,
                                               const QVariant&                            theValue)
{
    QColor aQColor;
    if (theValue.canConvert<QColor>()) {
        aQColor = theValue.value<QColor>();
    }
    if (!aQColor.isValid()) {
        // Painting the part black for a value that is no colour would write
        // a colour nobody chose into the model.
        return false;
    }
    // The channels go from 0-255 to 0-1, so 51 becomes 0.2. The alpha of 1 is provisional; where a
    // look exists, its alpha replaces it below.
    ModelData_Color aColor (aQColor.red() / 255.f, aQColor.green() / 255.f, aQColor.blue() / 255.f, 1.f);

    ModelData_Appearance aNew;
    if (theCurrent.IsNull()) {
        aNew = ModelData_Appearance (ModelData_Material (aColor));
    } else {
        const ModelData_MaterialObject aMaterial = theCurrent.Material();
        if (!aMaterial.IsNull()) {
            // Working on a copy of the material changes the diffuse colour alone and keeps its
            // other components and its alpha, so picking a colour does not make a translucent item
            // opaque.
            ModelData_Material aCopy = aMaterial.Value();
            aColor.A()               = aCopy.DiffuseColor().A();
            aCopy.DiffuseColor()     = aColor;
            aNew.Set (aCopy);
        } else {
            const ModelData_ColorObject aGeneric = theCurrent.GenericColor();
            aColor.A()                           = aGeneric.IsNull() ? 1.f : aGeneric.Value().A();
            aNew.Set (aColor);
        }
        // aNew starts empty, so the line properties would be lost with the edit if they were not
        // carried over.
        if (theCurrent.HasLineProperties()) {
            aNew.Set (theCurrent.LineProperties());
        }
    }
    theItem->ClearChildrenAppearance();
    if (!theCurrent.IsNull() && GetOpacity (theCurrent) < 1.f) {
        // Translucent looks are not shared.
        theItem->SetAppearance (aNew, false);
    } else {
        // Opaque looks go through the repository, and the item gets the appearance that Insert
        // returns. Because that one may be shared, a later opacity edit calls MakeAppearanceCopy
        // first.
        theItem->SetAppearance (myAppearances->Insert (aNew), false);
    }
    Q_EMIT theItem->appearanceChanged();
    const QModelIndex aParent = index (Appearance, 0);
    // Both rows are refreshed, including EditableRole: an item that had no appearance has one now,
    // which makes its opacity editable.
    Q_EMIT dataChanged (index (0, 0, aParent), index (1, 0, aParent), { ValueRole, ValueTypeRole, EditableRole });
    return true;
}

} // namespace velto
