--[[ Every kind of value, as tables. ]]
version = "1.3" -- the format
borderType = "Bouncy"
world = {
    ["hill"] = {
        x = 12,5,
        points = { { x = 0, y = 0 }, { x = 4, y = 0 }, { x = 4, y = 3 }, { x = 2, y = 1 }, { x = 0, y = 3 } }
        overrides = { strength = 5, spawnedObjects = { "a", "b" } }
    }
    Bird1 = { x = 1, name = "b", color = { R = 255 } }
}
joints = {
    j = { type = 7, end1 = "hill", end2 = "b", limit = true, distance = -3.4028235e38 }
}
slots = {}
mixed = { 1, 2, k = 3 }
