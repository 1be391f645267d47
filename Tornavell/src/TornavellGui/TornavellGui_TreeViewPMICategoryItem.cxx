/*
 * Supplies the caption and icon of a PMI category row by looking its kind up in one static table.
 * Label() and IconPath() repeat the same search on each call and cache nothing, so the kind given
 * at construction is the row's sole state. A kind without a table entry is not an error: both
 * methods then return an empty string.
 */
#include <TornavellGui_TreeViewPMICategoryItem.hxx>

namespace velto {

namespace {

struct TornavellGui_PMICategory
{
    int         myType;
    const char* myLabel;
    const char* myIcon;
};

// The rows are matched by myType and not by position: 1000 and 1001 stand at indexes 12 and 13.
// The macro only marks a label for translation, under the context "QObject", which must stay the
// context of the lookup in Label().
const TornavellGui_PMICategory THE_TornavellGui_PMICategories[] = {
    { 0, QT_TRANSLATE_NOOP ("QObject", "Note"), "icon-pmi-note" },
    { 1, QT_TRANSLATE_NOOP ("QObject", "Dimension"), "icon-pmi-dimension" },
    { 2, QT_TRANSLATE_NOOP ("QObject", "Tolerance"), "icon-pmi-dimension" },
    { 3, QT_TRANSLATE_NOOP ("QObject", "Coordinate System"), "icon-pmi-cs" },
    { 4, QT_TRANSLATE_NOOP ("QObject", "Center Line"), "icon-pmi-centerline" },
    { 5, QT_TRANSLATE_NOOP ("QObject", "Reference Geometry"), "icon-pmi-refgeometry" },
    { 6, QT_TRANSLATE_NOOP ("QObject", "Measurement Point"), "icon-pmi-measure-point" },
    { 7, QT_TRANSLATE_NOOP ("QObject", "Datum"), "icon-pmi-datum" },
    { 8, QT_TRANSLATE_NOOP ("QObject", "Feature Control Frame"), "icon-pmi-feature-control-frame" },
    { 9, QT_TRANSLATE_NOOP ("QObject", "Weld"), "icon-pmi-weld" },
    { 10, QT_TRANSLATE_NOOP ("QObject", "Surface Finish"), "icon-pmi-undefined" },
    { 11, QT_TRANSLATE_NOOP ("QObject", "Section"), "icon-pmi-undefined" },
    { 1000, QT_TRANSLATE_NOOP ("QObject", "Undefined"), "icon-pmi-undefined" },
    { 1001, QT_TRANSLATE_NOOP ("QObject", "User Defined"), "icon-edit" },
};

// The result points into the static table, so it stays valid and must not be deleted. Callers have
// to test it for null.
const TornavellGui_PMICategory* TornavellGui_PMICategoryOf (int theType)
{
    for (const TornavellGui_PMICategory& aCategory : THE_TornavellGui_PMICategories) {
        if (aCategory.myType == theType) {
            return &aCategory;
        }
    }
    return nullptr;
}

} // namespace

TornavellGui_TreeViewPMICategoryItem::TornavellGui_TreeViewPMICategoryItem (ModelData_PMIType theType)
    : myType (theType)
{}

TornavellGui_TreeViewPMICategoryItem::~TornavellGui_TreeViewPMICategoryItem() = default;

int TornavellGui_TreeViewPMICategoryItem::GetTypeId()
{
    return 888977;
}

int TornavellGui_TreeViewPMICategoryItem::TypeId() const
{
    return GetTypeId();
}

QString TornavellGui_TreeViewPMICategoryItem::Label() const
{
    const TornavellGui_PMICategory* aCategory = TornavellGui_PMICategoryOf (myType);
    // Translating here and not in the table lets a later call follow a change of language.
    return aCategory ? QObject::tr (aCategory->myLabel) : QString();
}

QString TornavellGui_TreeViewPMICategoryItem::IconPath() const
{
    const TornavellGui_PMICategory* aCategory = TornavellGui_PMICategoryOf (myType);
    return aCategory ? QStringLiteral ("image://imageprovider/") + QLatin1String (aCategory->myIcon) : QString();
}

} // namespace velto
