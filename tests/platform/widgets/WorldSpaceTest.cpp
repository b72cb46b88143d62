// Scene space: vector maths, turning about a point, the main camera's conversions and sprite sizes.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::Vec2;
using engine::Vec3;

TEST(WorldSpace, VectorMathsIsZeroSafe) {
    EXPECT_EQ(engine::normalized(Vec3{0, 0, 0}), (Vec3{0, 0, 0}));
    // Lengths this close to zero count as zero, so the result is a zero vector and not a direction
    // blown up from rounding noise.
    EXPECT_EQ(engine::normalized(Vec3{1e-7f, 0, 0}), (Vec3{0, 0, 0}));
    const Vec3 n = engine::normalized(Vec3{3, 4, 0});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    EXPECT_FLOAT_EQ(engine::distance({1, 2, 3}, {1, 2, 3}), 0.0f);
    EXPECT_FLOAT_EQ(engine::distance({0, 0, 0}, {0, 3, 4}), 5.0f);
    // Compared with a tolerance, because the cosine of 90 degrees in floating point isn't exactly
    // 0.
    const Vec3 turned = engine::rotatedAboutZ({0, 1, 0}, 90.0f);  // counter-clockwise
    EXPECT_NEAR(turned.x, -1.0f, 1e-6);
    EXPECT_NEAR(turned.y, 0.0f, 1e-6);
}

TEST(WorldSpace, TurningAboutAPointMovesAndTurnsTheObject) {
    engine::Engine e;
    engine::GameObject* centre = e.createObject("Centre");
    centre->transform().localPosition = {2, 0, 0};
    engine::GameObject* ring = e.createObject("Ring", centre);
    ring->transform().localPosition = {1, 0, 0};
    // The ring is at (3, 0) in the world, an offset of (1, 0) from the pivot. A quarter turn
    // clockwise makes that (0, -1), so it ends at (2, -1).
    ring->transform().rotateAround({2, 0, 0}, -90.0f);  // clockwise
    EXPECT_NEAR(ring->transform().position().x, 2.0f, 1e-5);
    EXPECT_NEAR(ring->transform().position().y, -1.0f, 1e-5);
    EXPECT_FLOAT_EQ(ring->transform().rotation(), -90.0f);
    ring->transform().setRotation(0.0f);  // upright again, whatever the parent
    EXPECT_FLOAT_EQ(ring->transform().rotation(), 0.0f);
    // rotate adds to the local angle, which setRotation has just brought to 0 because the parent
    // isn't turned.
    ring->transform().rotate(5.0f);
    EXPECT_FLOAT_EQ(ring->transform().localRotation, 5.0f);
}

TEST(WorldSpace, TheMainCameraShowsAHundredPixelsAUnitAroundItsPosition) {
    engine::Engine e;
    engine::registerWidgets();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::GameObject* o = e.createObject("Main Camera");
    o->transform().localPosition = {1, -2, -10};
    engine::Camera* camera = o->addComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), camera);
    const Vec3 s = camera->worldToScreenPoint({1, -2, 0});
    EXPECT_EQ(s, (Vec3{360, 640, 10}));  // the camera's centre is the canvas's
    // The offset from the camera is (1.5, 2), or 150 and 200 pixels, added to the centre (360,
    // 640). The z value is the depth in front of the camera, 0 - (-10) = 10.
    EXPECT_EQ(camera->worldToScreenPoint({2.5f, 0, 0}), (Vec3{510, 840, 10}));
    // The way back needs that same depth as z to arrive at world z = 0.
    EXPECT_EQ(camera->screenToWorldPoint({510, 840, 10}), (Vec3{2.5f, 0, 0}));
    EXPECT_EQ(camera->worldToViewportPoint({1, -2, 0}), (Vec3{0.5f, 0.5f, 10}));
    EXPECT_EQ(camera->pixelWidth(), 720.0f);
    o->setActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST(WorldSpace, ASpritesWorldSizeIsItsSizeOrItsPicturesPixelsOverAHundred) {
    engine::Engine e;
    auto* sr = e.createObject("Sprite")->addComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sr->worldSize(), (Vec2{0.64f, 0.64f}));  // nothing drawn yet: the placeholder's size
    auto picture = std::make_shared<engine::Sprite>();
    picture->file = "hero.png";
    picture->width = 150;
    picture->height = 50;
    sr->setSprite(picture);
    EXPECT_EQ(sr->worldSize(), (Vec2{1.5f, 0.5f}));
    // An explicit size takes precedence over the one derived from the picture, which was 150 / 100
    // by 50 / 100.
    sr->setSize({2, 3});
    EXPECT_EQ(sr->worldSize(), (Vec2{2, 3}));
}

}  // namespace
