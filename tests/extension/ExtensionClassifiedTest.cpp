// Classified extensions: the stored copy owns its classification, the text
// form reads back, the pictures follow the sign choice and the attributes,
// and inflection points join the nearest component end.
#include <sstream>

#include "plenar/MultiPolyline.h"
#include "plenar/Polyline.h"
#include "plenar/Scene.h"
#include "ExtensionFixtures.h"
#include "extension/ExtensionSigns.h"
#include "results/Table.h"
#include "settings/EnumIO.h"

using namespace extension_test;

namespace {

std::list<plenar::GeomObj> const& sceneObjects(plenar::GeomObj const& g) {
  return dynamic_cast<plenar::ActualScene const&>(*g.actual()).list();
}

ClassShockPoint<2> point(double u, double v, ViscSignsType t) {
  ClassShockPoint<2> p;
  p.coords_ = VecMat::makeVector(0.0, 0.0, u, v);
  p.viscSignsType_ = t;
  return p;
}

}  // namespace

TEST(ExtensionClassified, AStoredCopyOwnsItsClassificationAndItsCorrespondence) {
  ClassifiedSetup s;
  s.e.make();
  ExtensionClassified const copy(s.e);
  std::string const before = text(copy);
  EXPECT_TRUE(copy.ownsClassification());
  EXPECT_NE(&copy.classification(), &s.e.classification());
  // Its correspondence and flags refer to its own components.
  ExtensionClassified::DVec const guess = vec(0.55, 0.28);
  Correspondence<2, ClassShockPoint<2>>::Iterator it{};
  double t = 0;
  copy.correspondence().closest_right_point(guess, it, t);
  bool inCopy = false;
  for (auto const& comp : copy.plCurve())
    for (auto i = comp.begin(); i != comp.end(); ++i) inCopy |= i == it;
  EXPECT_TRUE(inCopy);
  for (auto const& comp : copy.plCurve()) {
    EXPECT_TRUE(copy.classification().frontTable().contains(comp));
    EXPECT_NO_THROW(copy.classification().table().frontChangePoint(comp));
  }
  // A later make of the live object changes nothing of the copy.
  s.family = Family::Slow;
  s.e.make();
  EXPECT_NE(text(s.e), before);
  EXPECT_EQ(text(copy), before);
  // Nor of what store keeps.
  s.e.store(true);
  auto const entry = Table<GeomRepresentable>::findcEntry("ExtensionClassified");
  ASSERT_NE(entry, Table<GeomRepresentable>::tableList().cend());
  auto const& stored = dynamic_cast<ExtensionClassified const&>(*entry->second);
  std::string const kept = text(stored);
  s.family = Family::Fast;
  s.e.make();
  EXPECT_EQ(text(stored), kept);
  EXPECT_NE(text(s.e), kept);
}

TEST(ExtensionClassified, TheTextFormReadsBackAndAFailedReadKeepsTheExtension) {
  ClassifiedSetup s;
  s.e.make();
  std::string const written = text(s.e);
  EXPECT_EQ(written.rfind("Extension\nClassification\n# n_comps: ", 0), 0U);
  ClassifiedSetup t;
  std::istringstream is(written);
  t.e.extract(is);
  ASSERT_TRUE(is);
  ASSERT_EQ(t.e.plCurve().size(), s.e.plCurve().size());
  auto a = s.e.plCurve().begin();
  for (auto const& comp : t.e.plCurve()) {
    ASSERT_EQ(comp.size(), a->size());
    auto p = a->begin();
    for (auto const& q : comp) {
      EXPECT_LT(norm(q.coords_ - p->coords_), 1e-5);
      EXPECT_EQ(q.viscSignsType_, p->viscSignsType_);
      ++p;
    }
    EXPECT_FALSE(t.e.classification().frontTable().isPoppingPoint(comp));
    ++a;
  }
  EXPECT_TRUE(t.e.correspondence().isValid());
  // A cut text: the stream fails and the extension keeps what it held.
  std::string const good = text(t.e);
  std::istringstream cut(written.substr(0, written.size() / 2));
  t.e.extract(cut);
  EXPECT_FALSE(cut);
  EXPECT_EQ(text(t.e), good);
  std::istringstream wrong("Unclassified Extension\n" + written.substr(written.find('\n') + 1));
  t.e.extract(wrong);
  EXPECT_FALSE(wrong);
  EXPECT_EQ(text(t.e), good);
}

TEST(ExtensionClassified, PicturesShowTheComponentsOfTheChosenSignsWithTheirStyle) {
  ClassifiedSetup s;
  s.speeds.lower() = -0.5;
  s.e.make();
  auto const& comps = s.e.plCurve();
  plenar::Space state("Test state space", 2);
  EXPECT_EQ(sceneObjects(s.e.geomObj(state)).size(), comps.size());
  plenar::GeomObj const all = s.e.geomObj(state);
  for (auto const& g : sceneObjects(all))
    EXPECT_EQ(g.actual()->attributes().back().line_style(), plenar::Graphics::DotDashed);
  // "--" with the fast family sonic at the left state: "-0--".
  s.choice = SignsChoice::MinusMinus;
  std::size_t selected = 0;
  for (auto const& c : comps) selected += c.front().viscSignsType_ == ViscSignsType::Fast_Left_Sonic;
  ASSERT_GT(selected, 0U);
  ASSERT_LT(selected, comps.size());
  plenar::GeomObj const picture = s.e.geomObj(state);
  auto const& shown = sceneObjects(picture);
  EXPECT_EQ(shown.size(), selected);
  for (auto const& g : shown) {
    auto const& c = dynamic_cast<plenar::ActualPolyline const&>(*g.actual()).coords();
    // Some selected component starts at this extension state.
    bool match = false;
    for (auto const& comp : comps)
      match |= comp.front().viscSignsType_ == ViscSignsType::Fast_Left_Sonic && comp.front().coords_[2] == c[0] &&
               comp.front().coords_[3] == c[1];
    EXPECT_TRUE(match);
  }
  // In the wave manifold: at the speeds and flat at the lower speed.
  s.choice = SignsChoice::All;
  s.attributes = CurveAttributes(std::string("01110"));
  plenar::Space manifold("Test left wave manifold", 3);
  plenar::GeomObj const lifted = s.e.geomObj(manifold);
  auto const& objects = sceneObjects(lifted);
  ASSERT_EQ(objects.size(), 2 * comps.size());
  auto comp = comps.begin();
  for (auto it = objects.begin(); it != objects.end(); ++comp) {
    auto const& atSpeed = dynamic_cast<plenar::ActualPolyline const&>(*(it++)->actual());
    auto const& flat = dynamic_cast<plenar::ActualPolyline const&>(*(it++)->actual());
    EXPECT_EQ(atSpeed.coords()[2], comp->front().shockSpeed_);
    EXPECT_EQ(flat.coords()[2], -0.5);
    EXPECT_EQ(atSpeed.colors().color, flat.colors().color);
  }
  EXPECT_EQ(objects.front().actual()->attributes().back().line_style(), plenar::Graphics::SquareDots);
}

TEST(ExtensionClassified, AnInflectionPointStartsTheComponentOfTheNearestEnd) {
  ClassifiedSetup s;
  s.e.make();
  auto& lines = s.e.classification().plCurve();
  using T = ViscSignsType;
  lines.clear();
  lines.push_back({point(0.1, 0.1, T::Signs_M0MP), point(0.2, 0.1, T::Signs_M0MP)});
  lines.push_back({point(0.5, 0.5, T::Fast_Left_Sonic), point(0.6, 0.5, T::Fast_Left_Sonic)});
  // Nearest to the last point of the second component: it is reversed.
  s.e.addInflectionPoint(vec(0.62, 0.5));
  auto const& second = lines.back();
  ASSERT_EQ(second.size(), 3U);
  EXPECT_EQ(second.front().coords_, VecMat::makeVector(0.62, 0.5, 0.62, 0.5));
  EXPECT_EQ(second.front().viscSignsType_, T::Fast_Inflection);
  EXPECT_EQ(std::next(second.begin())->coords_[2], 0.6);
  EXPECT_EQ(second.back().coords_[2], 0.5);
  // The family's speed is the shock speed, and the eigenvalues are relative to it.
  EXPECT_NEAR(second.front().shockSpeed_, speedOf(s.law, vec(0.62, 0.5), Family::Fast), 1e-12);
  EXPECT_NEAR(second.front().spectrum_[1].real, 0.0, 1e-12);
  EXPECT_EQ(second.front().spectrum_[1].real, second.front().spectrum_[3].real);
  EXPECT_EQ(second.front().signs_, "");
  // Equally near to the last point of the first component and the first of
  // the second (now the inflection point): the earlier component wins.
  lines.clear();
  lines.push_back({point(0.0, 0.125, T::Signs_M0MP), point(0.25, 0.125, T::Signs_M0MP)});
  lines.push_back({point(0.75, 0.125, T::Fast_Left_Sonic), point(1.0, 0.125, T::Fast_Left_Sonic)});
  s.e.addInflectionPoint(vec(0.5, 0.125));
  EXPECT_EQ(lines.front().size(), 3U);
  EXPECT_EQ(lines.front().front().coords_[2], 0.5);
  EXPECT_EQ(lines.front().back().coords_[2], 0.0);
  EXPECT_EQ(lines.back().size(), 2U);
  // A first and a last point at equal distance: the first point wins.
  lines.clear();
  lines.push_back({point(0.25, 0.125, T::Signs_M0MP), point(0.75, 0.125, T::Signs_M0MP)});
  s.e.addInflectionPoint(vec(0.5, 0.125));
  EXPECT_EQ(lines.front().front().coords_[2], 0.5);
  EXPECT_EQ(lines.front().back().coords_[2], 0.75);
  // No component: nothing happens.
  lines.clear();
  s.e.addInflectionPoint(vec(0.5, 0.125));
  EXPECT_TRUE(lines.empty());
}

TEST(ExtensionClassified, AnInflectionPointOfNeitherFamilyWarns) {
  ClassifiedSetup s;
  ClassShockPoint<2> p;
  std::string const err =
      captureStderr([&] { s.e.makeInflectionPoint(vec(0.2, 0.3), Family::Transitional, p); });
  EXPECT_EQ(p.viscSignsType_, ViscSignsType::Unrecognized);
  EXPECT_EQ(err.rfind("WARNING: ExtensionClassified::makeInflectionPoint(): unrecognized family: Transitional\n"
                      "inflection point: 0.2 0.3\n",
                      0),
            0U)
      << err;
}

TEST(ExtensionSigns, DistinctTypesAtTheSnappedBaseStateInStringOrder) {
  ClassifiedSetup s;
  auto& lines = s.e.classification().plCurve();
  using T = ViscSignsType;
  auto shock = [](double u, double v, T t) {
    ClassShockPoint<2> p;
    p.coords_ = VecMat::makeVector(u, v, 0.7, 0.1);
    p.viscSignsType_ = t;
    return p;
  };
  lines.push_back({shock(0.2, 0.2, T::Signs_M0MP), shock(0.4, 0.2, T::Fast_Left_Sonic)});
  lines.push_back({shock(0.2, 0.2, T::Signs_M0PP), shock(0.2, 0.4, T::Fast_Left_Sonic)});
  lines.push_back({shock(0.2, 0.2, T::Signs_M0MP), shock(0.1, 0.1, T::Fast_Left_Sonic)});
  ExtensionSigns signs(s.e, s.sense);
  signs.startingPoint_ = vec(0.19, 0.21);
  signs.endingPoint_ = vec(0.3, 0.3);
  signs.make();
  EXPECT_TRUE(signs.found());
  EXPECT_EQ(signs.startingPoint_, vec(0.2, 0.2));
  EXPECT_EQ(signs.text(), "-0++, -0-+");
  plenar::Space space("Test state space", 2);
  EXPECT_NE(signs.info(space).actual(), nullptr);
  // Past the middle of a segment it snaps to the segment's end.
  signs.startingPoint_ = vec(0.35, 0.21);
  signs.make();
  EXPECT_EQ(signs.startingPoint_, vec(0.4, 0.2));
  EXPECT_EQ(signs.text(), "Fast_Left_Sonic_-0--");
  // Exactly on a segment: nothing lies strictly nearer.
  signs.startingPoint_ = vec(0.25, 0.2);
  signs.make();
  EXPECT_EQ(signs.text(), "");
  // Without a segment: not found, no picture.
  lines.clear();
  lines.push_back({shock(0.2, 0.2, T::Signs_M0MP)});
  signs.make();
  EXPECT_FALSE(signs.found());
  EXPECT_EQ(signs.info(space).actual(), nullptr);
  EXPECT_EQ(signs.name(), "Extension Signs");
}
