/*
 * Registers five view classes with the UIManager in one call.
 */
#include "windows/skill/SkillWindows.h"

#include "core/UIManager.h"
#include "windows/skill/UIBloodView.h"
#include "windows/skill/UIBulletView.h"
#include "windows/skill/UISkillView.h"
#include "windows/skill/UISwordStarView.h"

void registerSkillWindows() {
    // The strings are class names, not window names: the skill view registers as "UISkillView"
    // while its window closes as "UISkill".
    UIManager::registerView<UISwordStarView>("UISwordStarView");
    UIManager::registerView<UISkillView>("UISkillView");
    UIManager::registerView<UISkillStudyView>("UISkillStudyView");
    UIManager::registerView<UIBloodView>("UIBloodView");
    UIManager::registerView<UIBulletView>("UIBulletView");
}
