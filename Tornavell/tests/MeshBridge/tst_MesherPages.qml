import QtQuick 2.12
import QtTest 1.2

// The mesher plug-ins' options pages with the desktop's module and
// controls: what the mesher sets shows rounded to the sliders' steps, the
// user's preset choice moves the granularity sliders, and moving one of them
// selects the matching preset or "Custom". The pages lie beside this file as
// in the plug-ins' resources.
TestCase {
    id: testCase
    name: "MesherPages"

    function page(theName) {
        var aComponent = Qt.createComponent(Qt.resolvedUrl("qml/desktop/options/" + theName))
        compare(aComponent.status, Component.Ready, aComponent.errorString())
        var aPage = createTemporaryObject(aComponent, testCase, { width: 600 })
        verify(aPage)
        return aPage
    }

    function child(theParent, theName) {
        var aChild = findChild(theParent, theName)
        verify(aChild, theName)
        return aChild
    }

    function test_netgenDefaults() {
        var aPage = page("NetgenBridge_MesherOptions.qml")
        compare(aPage.maxLengthAbsouluteSizeMode, false)
        compare(aPage.maxLengthRelativeSizeMode, false)
        compare(aPage.minLengthAbsouluteSizeMode, false)
        compare(aPage.minLengthRelativeSizeMode, true)
        compare(aPage.minLengthRelativeSize, 10)
        compare(aPage.granularityMode, 2)
        compare(aPage.granularityGrowthRate, 30)
        compare(aPage.granularitySegmentsPerEdge, 1)
        compare(aPage.granularitySegmentsPerCurv, 20)
        compare(aPage.optimizationSteps, 3)
        compare(child(aPage, "minRelativeText").text, "1.0")
        compare(child(aPage, "curvatureText").text, "2.0")
        verify(aPage.implicitHeight > child(aPage, "tabBar").height)
    }

    function test_netgenValuesSetFromOutside() {
        var aPage = page("NetgenBridge_MesherOptions.qml")
        var aSpy = createTemporaryObject(spyComponent, testCase, { target: aPage, signalName: "updated" })
        // A stepped slider rounds what it is given; a value outside the
        // range stops at its end.
        aPage.maxLengthRelativeSize = 5.000000000000001
        compare(aPage.maxLengthRelativeSize, 5)
        compare(child(aPage, "maxRelativeText").text, "5")
        aPage.minLengthRelativeSize = 10.6
        compare(aPage.minLengthRelativeSize, 11)
        compare(child(aPage, "minRelativeText").text, "1.1")
        aPage.maxLengthRelativeSize = -1
        compare(aPage.maxLengthRelativeSize, 1)
        // The absolute maximum's slider and field follow each other.
        aPage.maxLengthAbsouluteSize = 250
        compare(child(aPage, "maxAbsoluteField").value, 250)
        child(aPage, "maxAbsoluteField").value = 40
        compare(aPage.maxLengthAbsouluteSize, 40)
        verify(aSpy.count >= 5)
        // Values the mesher sets keep the granularity it holds, matching a
        // preset or not.
        aPage.granularityMode = 2
        aPage.granularityGrowthRate = 50
        aPage.granularitySegmentsPerEdge = 2
        compare(aPage.granularityMode, 2)
    }

    function test_netgenPresets() {
        var aPage = page("NetgenBridge_MesherOptions.qml")
        var aBox = child(aPage, "granularityBox")
        var aGrowth = child(aPage, "growthSlider")
        var aSegments = child(aPage, "segmentsSlider")
        var aCurvature = child(aPage, "curvatureSlider")
        var aPresets = [[70, 1, 10], [50, 1, 15], [30, 1, 20], [20, 2, 30], [10, 3, 50]]
        for (var i = 0; i < aPresets.length; ++i) {
            aBox.currentIndex = i
            aBox.activated(i)
            compare(aPage.granularityMode, i)
            compare([aPage.granularityGrowthRate, aPage.granularitySegmentsPerEdge, aPage.granularitySegmentsPerCurv], aPresets[i])
        }
        // "Custom" keeps the sliders.
        aBox.currentIndex = 5
        aBox.activated(5)
        compare([aPage.granularityGrowthRate, aPage.granularitySegmentsPerEdge, aPage.granularitySegmentsPerCurv], aPresets[4])
        // Moving a slider away from every preset selects "Custom"; back onto
        // one, that preset.
        aBox.currentIndex = 3
        aBox.activated(3)
        aGrowth.value = 25
        aGrowth.moved()
        compare(aPage.granularityMode, 5)
        aGrowth.value = 20
        aGrowth.moved()
        compare(aPage.granularityMode, 3)
        aSegments.value = 1
        aSegments.moved()
        aCurvature.value = 30
        aCurvature.moved()
        compare(aPage.granularityMode, 5)
        aGrowth.value = 30
        aGrowth.moved()
        aCurvature.value = 20
        aCurvature.moved()
        compare(aPage.granularityMode, 2)
    }

    function test_mefisto() {
        var aPage = page("MefistoBridge_MesherOptions.qml")
        compare(aPage.absMaxSizeMode, false)
        compare(aPage.absMaxSize, 0.001)
        compare(aPage.relToParentShapeMode, true)
        compare(aPage.relToParentShape, 1)
        var aSpy = createTemporaryObject(spyComponent, testCase, { target: aPage, signalName: "updated" })
        aPage.relToParentShape = 5.4
        compare(aPage.relToParentShape, 5)
        compare(child(aPage, "relativeText").text, "5%")
        aPage.absMaxSize = 2000
        compare(aPage.absMaxSize, 1000)
        compare(child(aPage, "absoluteField").value, 1000)
        aPage.absMaxSizeMode = true
        verify(aSpy.count >= 3)
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }
}
